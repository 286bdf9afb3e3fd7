<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>关于 Tarnwick</translation>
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
        <translation>下载工具：正在查找...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript 运行时：正在查找...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>下载工具：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript 运行时：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>更新 deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>检查...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>安装 deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick 正在运行，但没有响应。
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>下载工具</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript 运行时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>转换器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>工具助手</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>从 %2 获取 deno %1 并安装到 %3？

在运行之前，会将其 SHA-256 与 Tarnwick 自带的值核对。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>安装 deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>重新检查(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>修复：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>安装 deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>正在安装 deno...</translation>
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
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+43"/>
        <source>Ready.</source>
        <translation>就绪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/音乐</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>工具保留视频</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>yt-dlp 在视频模式下载时，按所选高度保存视频，而不是 MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>格式...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>视频网址：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>保留视频</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>下载并转换！</translation>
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
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>停止当前下载</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>重新使用质量列表</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>已排队：%1 个下载都在进行中；其中一个结束后此下载即开始。</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This list is followed already.</source>
        <translation>已在关注此列表。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>下载列表的文件未打开，因此无法保存关注。</translation>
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
        <location filename="../src/desktop/app/screenshots.cpp" line="+111"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-203"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>已达到同时下载数的上限。</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+36"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>开始分析。请稍候..</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="-3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+77"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>似乎仍有正在进行的下载，是否继续退出？</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+158"/>
        <source>Save to</source>
        <translation>保存到</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>已关注</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>已见条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>已关注的列表</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>取消关注</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>正在检查已关注的列表...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>尚未关注任何内容。在列表的格式对话框中点击“关注”即可关注它。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>每个列表在启动时检查，之后每隔几小时检查一次；新条目会加入下载列表。检查间隔（小时）：%1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>仅音频</translation>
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
        <translation>仅视频</translation>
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
        <translation>正在向下载工具询问格式...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>正在询问工具</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>封装格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>全不选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>条目：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>关注</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>每隔几小时检查此列表，并将每个新条目加入列表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>同时下载自此日期起发布的条目</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>下载自此日期起发布的条目</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>请选择一个格式，或选择一个仅视频格式和一个仅音频格式进行合并。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>此地址是一个列表。请勾选要下载的条目：每个条目都将成为一个单独的任务。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>已关注：此列表的每个新条目都会成为列表中的一个任务。Multiple 标签页中的“已关注...”会显示所有关注。</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>还有 %n 个在等待</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick 网站</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>多任务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>转换器</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp 更新失败：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>正在查找新的 yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>关于 Tarnwick(&amp;A)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>排队中</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+16"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Queued (scheduled %1)</source>
        <translation>排队中（计划于 %1）</translation>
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
        <location line="+57"/>
        <source>Stop the selected download</source>
        <translation>停止所选下载</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>已关注...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear the filter</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="-1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (另有 %n 个)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>下载已完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>下载已停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>已添加：%1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>视频片段</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>时间段(&amp;S)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>章节(&amp;H)（由“格式...”从地址读取）：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>章节(&amp;H)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>匹配的章节标题(&amp;T)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>精确剪切(&amp;E)（重新编码，较慢）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>不勾选时片段从起点之前的关键帧开始，不耗时间；勾选后片段会重新编码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>整个视频(&amp;W)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>“从”和“到”接受 1:30 或 1:02:03 这样的时间，“从”须早于“到”。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>章节模式不能以 * 开头。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>不是有效的代理：请填写 host:port 或 scheme://host:port（http、https、socks4、socks4a、socks5 或 socks5h）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>不是 http 或 https 地址。</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>断点续传</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>任务结束时通知我</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>下次启动时生效。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>启动时继续未完成的下载</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>同时下载数：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>关闭窗口后在系统托盘中继续运行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>将复制的视频链接添加到列表</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port 或 scheme://host:port（留空：使用系统设置）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>代理：</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>No limit</source>
        <translation>不限速</translation>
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
        <translation>计划</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>仅在以下时段开始排队的下载：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>时段开始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>时段结束</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>在这些日子：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>时段内的速度限制：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>正在进行的下载继续完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>正在进行的下载停止，在下一个时段继续</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>时段结束时：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask at the end of each job</source>
        <translation>每个任务结束时询问</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check followed lists every N hours:</source>
        <translation>每 N 小时检查已关注的列表：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>限速：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>每个下载的连接数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>每个下载的连接数：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>低于此速度时放弃 (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>传输可保持如此低速的秒数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>持续</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>低于此速度时放弃：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>下载工具 (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>使用浏览器的 Cookie：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Cookie 文件：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>浏览 Cookie 文件…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>下载整个播放列表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>工具遵循所选模式（视频模式保留视频）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>添加到文件：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>语言：en,de 或 all（留空：无）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>放在文件旁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>嵌入视频</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>字幕放在哪里</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>字幕：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>类别：sponsor,intro,...（留空：无）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>剪除 SponsorBlock 片段：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>按 shell 方式拆分，但绝不交给 shell 执行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>额外参数：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>留空：无</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>自定义 yt-dlp 配置文件：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp 配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>浏览 yt-dlp 配置文件…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>每天检查一次新的 yt-dlp</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>发布地址：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>留空：使用 Tarnwick 自带的密钥</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>发布密钥文件：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>发布密钥（ASCII 封装的 OpenPGP）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>浏览发布密钥文件…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno 发布地址：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>安装 deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>检查...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>正在安装 deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>无法拆分：%1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>不是语言列表：请写用逗号分隔的语言代码（en,de,pt-BR）或 all。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>不是 SponsorBlock 类别列表：请写 %1 中的若干项，用逗号分隔。</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>视频下载器</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>正在进行下载</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>色调： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick：已暂停，%1 个等待中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick：没有下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick：%1 个进行中（%2%），%3 个等待中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>全部继续</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
</TS>
