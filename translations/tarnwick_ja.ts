<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Tarnwick について</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick バージョン 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>ダウンロードツール: 検索中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript ランタイム: 検索中...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>ダウンロードツール: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript ランタイム: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>deno を更新...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>チェック...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>deno をインストール...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick は実行中ですが、応答しません。
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>ダウンロードツール</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript ランタイム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>変換ツール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>ツールヘルパー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>deno %1 を %2 から取得して %3 にインストールしますか？

実行する前に、SHA-256 を Tarnwick 同梱の値と照合します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>deno のインストール</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>チェックしています...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>再チェック(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>対処：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>deno をインストール...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp を更新</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>deno をインストールしています...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp を更新しています...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+43"/>
        <source>Ready.</source>
        <translation>準備完了。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>停止しています…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/音楽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>ツールは動画を保持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>動画モードで yt-dlp がダウンロードするとき、MP3 ではなく選んだ高さの動画を保存します</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>形式...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>動画 URL:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>動画を保持</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>ダウンロードして変換！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>部分...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>現在のダウンロードを停止</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>品質リストに戻す</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>待機中: %1 件のダウンロードがすべて実行中です。どれかが終わるとこのダウンロードが始まります。</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This list is followed already.</source>
        <translation>このリストはすでにフォローしています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>ダウンロードリストのファイルが開かれていないため、フォローを保存できません。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>部分: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>形式: %1</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+111"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-203"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>同時ダウンロード数の上限に達しました。</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+36"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>解析を開始しています。お待ちください..</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="-3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+77"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>実行中のダウンロードがあるようです。このまま終了しますか？</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+158"/>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>未確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>フォロー中</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>前回の確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>確認済みの項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>フォロー中のリスト</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>フォロー解除</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>フォロー中のリストを確認しています...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>まだ何もフォローしていません。リストの形式ダイアログの「フォロー」でフォローできます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>各リストは起動時と数時間ごとに確認され、新しい項目はダウンロードリストに加わります。確認の間隔（時間）：%1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>音声のみ</translation>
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
        <translation>映像のみ</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>形式</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>ダウンロードツールに形式を問い合わせています...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>ツールに問い合わせ中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>コンテナ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>映像コーデック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>音声コーデック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>フォロー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>このリストを数時間ごとに確認し、新しい項目をリストに追加します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>次の日付以降に公開された項目もダウンロード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>この日付以降に公開された項目をダウンロード</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>形式を 1 つ選ぶか、映像のみと音声のみの形式を 1 つずつ選んで結合してください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>このアドレスはリストです。ダウンロードする項目にチェックを付けてください。各項目がそれぞれ 1 つのジョブになります。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>フォローしました：このリストの新しい項目はそれぞれリストのジョブになります。Multiple タブの「フォロー中...」でフォローを確認できます。</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>ほかに %n 件が待機中</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>今後は確認しない</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick のウェブサイト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>スキン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>ビデオレコーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>コンバーター</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp の更新に失敗しました: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>新しい yt-dlp を探しています..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>Tarnwick について(&amp;A)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp を更新</translation>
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
        <translation>待機中</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+16"/>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Queued (scheduled %1)</source>
        <translation>待機中（予定 %1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>停止しています…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stop the selected download</source>
        <translation>選択したダウンロードを停止</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>フォロー中...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear the filter</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>ダウンロード一覧</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="-1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>完了したものを消去</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (ほか %n 件)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>ダウンロード停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>追加しました: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>動画の一部</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>開始(&amp;F):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>終了(&amp;T):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>範囲(&amp;S):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>チャプター(&amp;H)（「フォーマット...」がアドレスから読み取ります）:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>チャプター(&amp;H):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>一致するチャプター名(&amp;T):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>正確なカット(&amp;E)（再エンコード、低速）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>オフの場合、部分は開始位置の前のキーフレームから始まり、時間はかかりません。オンの場合、部分を再エンコードします</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>動画全体(&amp;W)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>開始と終了には 1:30 や 1:02:03 のような時刻を入れ、開始を終了より前にします。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>チャプターのパターンは * で始められません。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>プロキシではありません: host:port または scheme://host:port の形式で入力してください (http、https、socks4、socks4a、socks5、socks5h)。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>そのファイルはありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>http または https のアドレスではありません。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>途中までのダウンロードを再開</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>ジョブの終了時に通知する</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>次回の起動時に有効になります。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>起動時に未完了のダウンロードを再開</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>同時ダウンロード数:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>ウィンドウを閉じてもトレイで動作を続ける</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>コピーした動画のリンクをリストに追加する</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port または scheme://host:port (空欄: システムの設定)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>プロキシ:</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>No limit</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <location line="-1"/>
        <source> KiB/s</source>
        <extracomment>After a speed limit&apos;s number: kibibytes a second, as your language writes them.</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>待機中のダウンロードを開始する時間帯：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>から</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>曜日：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>時間帯内の速度制限：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>実行中のダウンロードは最後まで続ける</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>実行中のダウンロードを止め、次の時間帯に続ける</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>時間帯の終わりに：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask at the end of each job</source>
        <translation>ジョブの終了ごとに確認する</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check followed lists every N hours:</source>
        <translation>フォロー中のリストを N 時間ごとに確認:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>速度制限:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>ダウンロードごとの接続数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>ダウンロードごとの接続数：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>この速度を下回ったら中止 (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>この速度のままでよい秒数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>が次の時間続いたら</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>この速度を下回ったら中止:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>ダウンロードツール (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>ブラウザーの Cookie:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Cookie ファイル:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Cookie ファイルを参照…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>プレイリスト全体をダウンロード</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>ツールはモードに従う (動画モードでは動画を保持)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>ファイルに追加:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>言語: en,de または all (空欄: なし)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>ファイルの横</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>動画に埋め込む</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>字幕の置き場所</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>字幕:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>カテゴリー: sponsor,intro,... (空欄: なし)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>SponsorBlock の区間を削除:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>シェルと同様に分割、シェルでは実行しない</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>追加の引数:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>空欄: なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>独自の yt-dlp 設定ファイル:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp 設定ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>yt-dlp の設定ファイルを参照…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>新しい yt-dlp を 1 日 1 回確認</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>リリースのアドレス:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>空欄: Tarnwick に付属の鍵</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>リリース鍵ファイル:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>リリース鍵 (ASCII 外装の OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>リリース鍵ファイルを参照…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno のリリースアドレス：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>deno をインストール...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>チェック...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>deno をインストールしています...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>分割できません: %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>言語の一覧ではありません: 言語コードをカンマ区切りで (en,de,pt-BR) または all と書いてください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>SponsorBlock のカテゴリーの一覧ではありません: %1 のいくつかをカンマ区切りで書いてください。</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>動画ダウンローダー</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>ダウンロード実行中</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>色相: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>彩度:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick: 一時停止中、待機 %1 件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: ダウンロードなし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: 実行中 %1 件 (%2%)、待機 %3 件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
</TS>
