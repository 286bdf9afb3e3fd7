<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>關於 Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick，版本 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>下載工具：正在尋找...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript 執行環境：正在尋找...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>下載工具：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript 執行環境：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>更新 deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>檢查...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>安裝 deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick 正在執行但沒有回應。
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>下載工具</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript 執行環境</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>工具協助程式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>要擷取 deno %1（來源：%2）並安裝到 %3 嗎？

在它執行之前，會先將其 SHA-256 與 Tarnwick 隨附的值比對。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>安裝 deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>再次檢查(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>解決方法：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>安裝 deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>正在安裝 deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>正在更新 yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>似乎還有進行中的下載，仍要結束嗎？</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>已達可用執行緒上限。</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>就緒。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/音樂</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>工具保留影片</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>yt-dlp 以影片模式下載時，會以所選高度儲存影片，而不是 MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>下載：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>格式...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>影片網址：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>保留影片</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>下載並轉換！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>片段...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>停止目前的下載</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>重新使用畫質清單</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>排隊中：%1 個下載全都在執行；其中一個結束時這個就會開始。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>開始分析。請稍候..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>已在追蹤此清單。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>下載清單的檔案未開啟，因此無法保存追蹤。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>片段：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>從未</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>尚未檢查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>已追蹤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>網址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>上次檢查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>已見項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>已追蹤的清單</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>取消追蹤</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>正在檢查已追蹤的清單...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>尚未追蹤任何清單。在清單的格式對話框中按「追蹤」即可追蹤它。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>每個清單會在啟動時檢查，之後每隔幾小時檢查一次；其新項目會加入下載清單。檢查間隔（小時）：%1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>僅音訊</translation>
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
        <translation>僅影片</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>正在向下載工具詢問格式...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>正在詢問工具</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>影片編碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>音訊編碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>附註</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>項目：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>每隔幾小時檢查此清單，並將每個新項目加入清單</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>同時下載此日期之後發布的項目</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>下載此日期之後發布的項目</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>請選一個格式，或選一個純影片和一個純音訊格式來合併。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>此網址是清單。請勾選要下載的項目：每一項都會成為獨立的工作。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>已追蹤：此清單的每個新項目都會成為清單中的一項工作。「多工」分頁中的「已追蹤...」會顯示所有追蹤。</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>還有 %n 個在等待</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>不再詢問</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick 網站</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>影片錄製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>多工</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>轉換器</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp 更新失敗：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>正在尋找新的 yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>關於 Tarnwick(&amp;A)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>排隊中（排程於 %1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>停止所選的下載</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>已追蹤...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>清除篩選</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>從清單移除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> （還有 %n 個）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>下載已停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>已儲存於 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>已加入：%1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>影片片段</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>從(&amp;F)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>區段(&amp;S)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>章節（格式... 會從網址讀取）(&amp;H)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>章節(&amp;H)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>章節</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>章節標題符合(&amp;T)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>精確剪切（重新編碼，較慢）(&amp;E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>不使用時，片段會從起點前的關鍵影格開始，不花時間；使用時會重新編碼片段</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>整部影片(&amp;W)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>「從」和「到」接受 1:30 或 1:02:03 這類時間，「從」須早於「到」。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>章節模式不能以 * 開頭。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>不是代理伺服器：請寫成 host:port 或 scheme://host:port（http、https、socks4、socks4a、socks5 或 socks5h）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>沒有此檔案。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>不是 http 或 https 網址。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>接續未完成的下載</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>工作結束時通知我</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>每個工作結束時詢問</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>下次啟動時生效。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>啟動時繼續未完成的下載</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>同時下載數：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>關閉視窗時在系統匣中繼續執行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>將複製的影片連結加入清單</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port 或 scheme://host:port（留空：使用系統設定）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>代理伺服器：</translation>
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
        <translation>不限</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>只在以下時間之間開始排隊中的下載</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>時段開始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>時段結束</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>在這些日子：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>時段內的速度上限：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>執行中的下載會完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>執行中的下載會停止，並在下一個時段繼續</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>時段結束時：</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>每 N 小時檢查已追蹤的清單：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>速度上限：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>每個下載的連線數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>每個下載的連線數：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>低於此速度即放棄（KB/s）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>傳輸可維持如此緩慢的秒數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>持續</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>低於此速度即放棄：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>下載工具（yt-dlp）</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>從瀏覽器取得 Cookie：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Cookie 檔案：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>瀏覽 Cookie 檔案…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>下載整個播放清單</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>工具依循模式（影片模式保留影片）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>中繼資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>章節</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>加入檔案：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>語言：en,de 或 all（留空：無）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>在檔案旁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>在影片中</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>字幕的位置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>字幕：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>類別：sponsor,intro,...（留空：無）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>剪掉 SponsorBlock 片段：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>依 shell 方式分詞，但絕不由 shell 執行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>額外參數：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>留空：無</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>自訂 yt-dlp 設定檔：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp 設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>瀏覽 yt-dlp 設定檔…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>每天尋找一次新的 yt-dlp</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>發行版網址：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>留空：使用 Tarnwick 附帶的金鑰</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>發行金鑰檔案：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>發行金鑰（ASCII 封裝 OpenPGP）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>瀏覽發行金鑰檔案…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno 發行版網址：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>安裝 deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>檢查...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>正在安裝 deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>無法分詞：%1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>不是語言清單：請寫以逗號分隔的代碼（en,de,pt-BR）或 all。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>不是 SponsorBlock 類別清單：請以逗號分隔寫出 %1 中的部分類別。</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>影片下載器</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>正在下載</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>色相：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick：已暫停，%1 個等待中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick：沒有下載</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick：%1 個執行中（%2%），%3 個等待中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>全部繼續</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
</context>
</TS>
