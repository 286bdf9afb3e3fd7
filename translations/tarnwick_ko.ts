<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Tarnwick 정보</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, 버전 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>다운로드 도구: 찾는 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript 런타임: 찾는 중...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>다운로드 도구: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript 런타임: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>deno 업데이트...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>확인...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>deno 설치...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick이 실행 중이지만 응답하지 않습니다.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>다운로드 도구</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript 런타임</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>쿠키</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>도구 도우미</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>deno %1을(를) %2에서 가져와 %3에 설치할까요?

실행하기 전에 먼저 SHA-256을 Tarnwick이 함께 제공하는 값과 대조합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>deno 설치</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>다시 확인(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>해결 방법: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>deno 설치...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp 업데이트</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>deno 설치 중...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp 업데이트 중...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>진행 중인 다운로드가 있는 것 같습니다. 그래도 끝낼까요?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>사용 가능한 최대 스레드 수에 도달했습니다.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>준비됨.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>중지하는 중…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/음악</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>도구가 동영상을 남김</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>yt-dlp가 동영상 모드로 다운로드할 때 MP3 대신 선택한 높이의 동영상을 저장합니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>다운로드:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>형식...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>동영상 URL:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>동영상 남기기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>다운로드 및 변환!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>구간...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>현재 다운로드 중지</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>화질 목록 다시 사용</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>대기 중: 다운로드 %1개가 모두 실행 중입니다. 하나가 끝나면 이것이 시작됩니다.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>분석을 시작합니다. 잠시 기다려 주세요..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>이 목록은 이미 팔로우하고 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>다운로드 목록 파일이 열려 있지 않아 팔로우를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>구간: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>형식: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>아직 확인 안 함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>팔로우 중</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>확인한 항목</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>팔로우 중인 목록</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>팔로우 해제</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>팔로우 중인 목록을 확인하는 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>아직 팔로우하는 목록이 없습니다. 목록의 형식 대화 상자에서 &quot;팔로우&quot;를 누르면 그 목록을 팔로우합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>각 목록은 시작할 때와 몇 시간마다 확인하며, 새 항목은 다운로드 목록에 추가됩니다. 확인 간격(시간): %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>오디오만</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes, with the unit as your language writes it (French: Mio).</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>~%1 kbit/s</source>
        <extracomment>A bit rate, with the unit as your language writes it.</extracomment>
        <translation>~%1 kbit/s</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>video only</source>
        <translation>동영상만</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>형식</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>다운로드 도구에 형식을 묻는 중...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>도구에 묻는 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>컨테이너</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>동영상 코덱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>오디오 코덱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>비고</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>팔로우</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>이 목록을 몇 시간마다 확인하고 새 항목을 모두 목록에 추가</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>다음 날짜 이후 게시된 항목도 다운로드</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>이 날짜 이후 게시된 항목 다운로드</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>형식 하나를 고르거나, 합칠 동영상 전용 형식과 오디오 전용 형식을 하나씩 고르세요.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>이 주소는 목록입니다. 다운로드할 항목을 체크하세요. 각 항목이 별도 작업이 됩니다.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>팔로우함: 이 목록의 새 항목은 각각 목록의 작업이 됩니다. 여러 개 탭의 &quot;팔로우 중...&quot;에서 팔로우를 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n개 더 대기 중</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>다시 묻지 않기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>웹의 Tarnwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>스킨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>동영상 녹화기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>여러 개</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp 업데이트 실패: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>새 yt-dlp를 찾는 중..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>Tarnwick 정보(&amp;A)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp 업데이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>대기 중(예약: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>중지하는 중…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>중지됨: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>선택한 다운로드 중지</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>팔로우 중...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>끝난 항목 지우기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n개 더)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>다운로드 중지됨</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>%1에 저장함</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>추가됨: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>동영상 구간</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>시작(&amp;F):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>끝(&amp;T):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>구간 목록(&amp;S):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>챕터(형식...이 주소에서 읽어 옴)(&amp;H):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>챕터(&amp;H):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>챕터 제목 일치(&amp;T):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>정확하게 자르기(다시 인코딩, 더 느림)(&amp;E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>이 옵션이 없으면 구간은 시작 전의 키프레임에서 시작하므로 시간이 걸리지 않고, 켜면 구간을 다시 인코딩합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>동영상 전체(&amp;W)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>시작과 끝에는 1:30이나 1:02:03 같은 시간을 쓰고, 시작이 끝보다 빨라야 합니다.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>챕터 패턴은 *로 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>프록시가 아닙니다: host:port 또는 scheme://host:port(http, https, socks4, socks4a, socks5, socks5h)로 쓰세요.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>그런 파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>http 또는 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>중단된 다운로드 이어받기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>작업이 끝나면 알림</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>각 작업이 끝날 때 묻기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>다음 시작 때 적용됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>시작할 때 끝나지 않은 다운로드 계속</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>동시 다운로드 수:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>창을 닫아도 트레이에서 계속 실행</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>복사한 동영상 링크를 목록에 추가</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port 또는 scheme://host:port(비우면 시스템 설정)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>프록시:</translation>
    </message>
    <message>
        <location line="-156"/>
        <source> KiB/s</source>
        <extracomment>After a speed limit&apos;s number: kibibytes a second, as your language writes them.</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>대기 중인 다운로드를 다음 시간 사이에만 시작</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>시간대 시작</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>시간대 끝</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>~</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>요일:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>시간대 안의 속도 제한:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>실행 중인 다운로드는 끝까지 진행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>실행 중인 다운로드는 멈췄다가 다음 시간대에 이어서 진행</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>시간대가 끝날 때:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>팔로우 중인 목록을 N시간마다 확인:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>속도 제한:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>다운로드당 연결 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>다운로드당 연결 수:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>다음보다 느리면 포기(KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>전송이 그만큼 느려도 되는 초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>동안</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>다음보다 느리면 포기:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>다운로드 도구(yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>브라우저 쿠키:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>쿠키 파일:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>쿠키 파일 찾아보기…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>재생목록 전체 다운로드</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>도구가 모드를 따름(동영상 모드는 동영상을 남김)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>파일에 추가:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>언어: en,de 또는 all(비우면 없음)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>파일 옆에</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>동영상 안에</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>자막 위치</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>자막:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>분류: sponsor,intro,...(비우면 없음)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>SponsorBlock 구간 잘라내기:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>셸처럼 나누지만 셸로 실행하지 않음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>추가 인수:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>비우면 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>별도 yt-dlp 설정 파일:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp 설정 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>yt-dlp 설정 파일 찾아보기…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>하루에 한 번 새 yt-dlp 찾기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>릴리스 주소:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>비우면 Tarnwick에 포함된 키</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>릴리스 키 파일:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>릴리스 키(ASCII 아머 OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>릴리스 키 파일 찾아보기…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno 릴리스 주소:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>deno 설치...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>확인...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>deno 설치 중...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>나눌 수 없습니다: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>언어 목록이 아닙니다: 쉼표로 구분한 코드(en,de,pt-BR)나 all을 쓰세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>SponsorBlock 분류 목록이 아닙니다: %1 중 일부를 쉼표로 구분해 쓰세요.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>동영상 다운로더</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>다운로드가 실행 중입니다</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>색조: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick: 일시 중지됨, %1개 대기 중</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: 다운로드 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: %1개 실행 중(%2%), %3개 대기 중</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>모두 일시 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>모두 재개</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>보이기</translation>
    </message>
</context>
</TS>
