<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>حول Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick، الإصدار 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>أداة التنزيل: يجري البحث...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>بيئة تشغيل JavaScript: يجري البحث...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>أداة التنزيل: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>بيئة تشغيل JavaScript: ‏%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>حدِّث deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>افحص...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>ثبّت deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick يعمل لكنه لا يستجيب.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>أداة التنزيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>بيئة تشغيل JavaScript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>المحوِّل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>مساعد الأداة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>سليم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>أتجلب deno %1 من %2 وتثبّته في %3؟

تُطابَق بصمة SHA-256 الخاصة به مع التي يشحنها Tarnwick قبل أن يعمل أبدًا.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>ثبّت deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>فحص</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>يجري الفحص...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>افحص م&amp;جددًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>الحل: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>ثبّت deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>حدِّث yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>يجري تثبيت deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>يجري تحديث yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>يبدو أن هناك تنزيلًا جاريًا، هل تتابع الخروج؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>بلغت الحد الأقصى من المسارات المتاحة.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>جاهز.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>يجري الإيقاف…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/موسيقى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>الأداة تحتفظ بالفيديو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>عندما ينزّل yt-dlp في وضع الفيديو، يحفظ الفيديو بالارتفاع المختار بدل MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>الصيغ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>رابط الفيديو:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>اختر المجلد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>احتفظ بالفيديو</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>نزّل وحوّل!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>جزء...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>أوقف التنزيل الحالي</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>استخدم قائمة الجودة مجددًا</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>في الانتظار: كل التنزيلات الـ %1 جارية؛ يبدأ هذا عندما ينتهي أحدها.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>يبدأ التحليل. يرجى الانتظار..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>هذه القائمة متابَعة بالفعل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>ملف قائمة التنزيلات غير مفتوح، لذا لا يمكن الاحتفاظ بأي متابعة.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>الجزء: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>الصيغة: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>الحفظ في</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>لم تُفحص بعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>سليم</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>المتابَعة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>آخر فحص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>العناصر المرصودة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>القوائم المتابَعة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>افحص الآن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>ألغِ المتابعة</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>يجري فحص القوائم المتابَعة...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>لا شيء متابَع بعد. زر «تابِع» في نافذة الصيغ لقائمةٍ ما يبدأ متابعتها.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>تُفحص كل قائمة عند البدء وكل بضع ساعات، وتنضم عناصرها الجديدة إلى قائمة التنزيلات. الساعات بين الفحوص: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>صوت فقط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes, with the unit as your language writes it (French: Mio).</extracomment>
        <translation>%1 م.ب</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>~%1 kbit/s</source>
        <extracomment>A bit rate, with the unit as your language writes it.</extracomment>
        <translation>~%1 كيلوبت/ث</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>video only</source>
        <translation>فيديو فقط</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>الصيغ</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>يجري سؤال أداة التنزيل عن الصيغ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>يجري سؤال الأداة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>الحاوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>الإطارات/ث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>ترميز الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>ترميز الصوت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>العناصر:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>تابِع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>افحص هذه القائمة كل بضع ساعات وأضف كل عنصر جديد إلى القائمة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>نزّل أيضًا العناصر المنشورة منذ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>نزّل العناصر المنشورة منذ</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>اختر صيغة واحدة، أو صيغة فيديو فقط وصيغة صوت فقط لدمجهما.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>هذا العنوان قائمة. علّم العناصر المراد تنزيلها: يصبح كلٌّ منها مهمة مستقلة.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>متابَعة: يصبح كل عنصر جديد في هذه القائمة مهمةً من مهام القائمة. يعرض «المتابَعة...» في تبويب متعدد ما تجري متابعته.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n أخرى تنتظر</numerusform>
            <numerusform>%n أخرى تنتظر</numerusform>
            <numerusform>%n أخريان تنتظران</numerusform>
            <numerusform>%n أخرى تنتظر</numerusform>
            <numerusform>%n أخرى تنتظر</numerusform>
            <numerusform>%n أخرى تنتظر</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>لا تسأل مجددًا</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick على الويب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>مسجّل الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>المحوِّل</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>فشل تحديث yt-dlp: ‏%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>يجري البحث عن yt-dlp جديد..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;حول Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>حدِّث yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>في الانتظار (مجدول %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>يجري الإيقاف…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>أُوقف: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>أوقف التنزيل المحدّد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>المتابَعة...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>امسح التصفية</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>أزل من القائمة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>امسح المنتهية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>افتح الملف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>افتح المجلد</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n)</numerusform>
            <numerusform> (+%n أخرى)</numerusform>
            <numerusform> (+%n أخريان)</numerusform>
            <numerusform> (+%n أخرى)</numerusform>
            <numerusform> (+%n أخرى)</numerusform>
            <numerusform> (+%n أخرى)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>انتهى التنزيل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>توقّف التنزيل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>حُفظ في %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>أُضيف: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>جزء من الفيديو</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;من:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>إ&amp;لى:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>أ&amp;ضف</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>ال&amp;مقاطع:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>أ&amp;زل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>ال&amp;فصول (الصيغ... تقرؤها من العنوان):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>ال&amp;فصول:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>عناوين الفصول ال&amp;مطابقة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>قطع د&amp;قيق (يعيد الترميز، أبطأ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>بدونه يبدأ الجزء عند الإطار المفتاحي الذي قبل بدايته، وهذا لا يستغرق وقتًا؛ ومعه يُرمَّز الجزء من جديد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>الفيديو &amp;كاملًا</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>يأخذ «من» و«إلى» أوقاتًا مثل 1:30 أو 1:02:03، و«من» قبل «إلى».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>لا يمكن أن يبدأ نمط الفصول بـ *.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>ليس وكيلًا: اكتب host:port أو scheme://host:port ‏(http أو https أو socks4 أو socks4a أو socks5 أو socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>لا يوجد ملف كهذا.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>ليس عنوان http أو https.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>أكمل التنزيلات الجزئية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>نبّهني عند انتهاء مهمة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>اسأل عند نهاية كل مهمة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>يسري عند البدء التالي.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>أكمل التنزيلات غير المنتهية عند البدء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>التنزيلات في آن واحد:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>واصل العمل في علبة النظام عند إغلاق النافذة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>أضف روابط الفيديو المنسوخة إلى القائمة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port أو scheme://host:port (فارغ: وكيل النظام)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>الوكيل:</translation>
    </message>
    <message>
        <location line="-156"/>
        <source> KiB/s</source>
        <extracomment>After a speed limit&apos;s number: kibibytes a second, as your language writes them.</extracomment>
        <translation> KiB/ث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>ابدأ التنزيلات المنتظرة فقط بين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>بداية النافذة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>نهاية النافذة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>في هذه الأيام:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>حد السرعة في النافذة:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>تكتمل التنزيلات الجارية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>تتوقف التنزيلات الجارية وتستأنف في النافذة التالية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>عند نهاية النافذة:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>افحص القوائم المتابَعة كل N ساعة:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>حد السرعة:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>الاتصالات لكل تنزيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>الاتصالات لكل تنزيل:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>تخلَّ عند البطء عن (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>الثواني التي يجوز أن يبقى فيها النقل بهذا البطء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>لمدة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>تخلَّ عند البطء عن:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>أداة التنزيل (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>ملفات تعريف الارتباط من المتصفح:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>ملف ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>استعرض بحثًا عن ملف ملفات تعريف الارتباط…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>نزّل قوائم التشغيل كاملة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>تتبع الأداة الوضع (الفيديو يحتفظ بالفيديو)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>البيانات الوصفية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>الصورة المصغّرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>أضف إلى الملف:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>اللغات: en,de أو all (فارغ: لا شيء)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>بجانب الملف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>داخل الفيديو</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>أين تذهب الترجمات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>الترجمات:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>الفئات: sponsor,intro,... (فارغ: لا شيء)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>اقتطع مقاطع SponsorBlock:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>تُقسَّم كما في الصدفة، ولا تشغّلها صدفة أبدًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>وسائط إضافية:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>فارغ: لا شيء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>ملف إعدادات yt-dlp خاص:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>ملف إعدادات yt-dlp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>استعرض بحثًا عن ملف إعدادات yt-dlp…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>ابحث عن yt-dlp جديد مرة كل يوم</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>عنوان الإصدار:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>فارغ: المفتاح المرفق مع Tarnwick</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>ملف مفتاح الإصدار:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>مفتاح الإصدار (OpenPGP مدرّع)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>استعرض بحثًا عن ملف مفتاح الإصدار…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>عنوان إصدار deno:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>ثبّت deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>افحص...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>يجري تثبيت deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>لا يمكن تقسيمه: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>ليست قائمة لغات: اكتب رموزًا بينها فواصل (en,de,pt-BR) أو all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>ليست قائمة فئات SponsorBlock: اكتب بعضًا من %1 بينها فواصل.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>منزّل الفيديو</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>التنزيلات جارية</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>التدرّج: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>التشبّع:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick: متوقّف مؤقتًا، %1 في الانتظار</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: لا توجد تنزيلات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: ‏%1 جارية (%2%)، %3 في الانتظار</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>أوقف الكل مؤقتًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>استأنف الكل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
</context>
</TS>
