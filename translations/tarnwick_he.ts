<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>אודות Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, גרסה 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>כלי ההורדה: מחפש...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>סביבת ריצה של JavaScript: מחפש...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>כלי ההורדה: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>סביבת ריצה של JavaScript: ‏%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>עדכון deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>בדיקה...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>התקנת deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick פועל אך אינו עונה.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>כלי ההורדה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>סביבת ריצה של JavaScript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>ממיר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>עוגיות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>מסייע הכלי</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>תקין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>נכשל</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>להוריד את deno %1 מ־%2 ולהתקין אותו ב־%3?

ה־SHA-256 שלו נבדק מול זה ש־Tarnwick מספק עוד לפני שהוא רץ אי־פעם.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>התקנת deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>בדיקה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>בודק...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>בדיקה &amp;חוזרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>תיקון: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>התקנת deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>עדכון yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>מתקין את deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>מעדכן את yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>נראה שיש הורדה פעילה, להמשיך ביציאה?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>הגעת למספר המרבי של תהליכונים זמינים.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>מוכן.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>עוצר…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/מוזיקה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>הכלי שומר את הסרטון</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>כש־yt-dlp מוריד במצב וידאו, הוא שומר את הסרטון בגובה שנבחר במקום MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>הורדה:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>תבניות...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>כתובת הסרטון:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>שמירה אל:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>בחירת התיקייה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>שמירת הסרטון</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>הורדה והמרה!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>חלק...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>עצירת ההורדה הנוכחית</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>שימוש שוב ברשימת האיכויות</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>בתור: כל %1 ההורדות פועלות; זו תתחיל כשאחת תסתיים.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>הניתוח מתחיל. נא להמתין..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>רשימה זו כבר במעקב.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>קובץ רשימת ההורדות אינו פתוח, ולכן אי אפשר לשמור מעקב.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>חלק: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>תבנית: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>שמירה אל</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>טרם נבדק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>תקין</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>במעקב</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>בדיקה אחרונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>פריטים שנראו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>רשימות במעקב</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>בדיקה כעת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>הפסקת מעקב</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>בודק את הרשימות שבמעקב...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>עדיין אין דבר במעקב. ״מעקב״ בחלון התבניות של רשימה עוקב אחריה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>כל רשימה נבדקת בהפעלה וכל כמה שעות; הפריטים החדשים שלה מצטרפים לרשימת ההורדות. שעות בין בדיקות: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>שמע בלבד</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes, with the unit as your language writes it (French: Mio).</extracomment>
        <translation>%1 מ״ב</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>~%1 kbit/s</source>
        <extracomment>A bit rate, with the unit as your language writes it.</extracomment>
        <translation>~%1 קילוביט/ש׳</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>video only</source>
        <translation>וידאו בלבד</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>תבניות</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>שואל את כלי ההורדה על התבניות...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>שואל את הכלי</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>מכל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>רזולוציה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>מקודד וידאו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>מקודד שמע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>הערה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>משך</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>כלום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>פריטים:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>מעקב</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>לבדוק את הרשימה הזו כל כמה שעות ולהוסיף כל פריט חדש לרשימה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>להוריד גם פריטים שפורסמו מאז</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>להוריד פריטים שפורסמו מאז</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>יש לבחור תבנית אחת, או תבנית וידאו בלבד ותבנית שמע בלבד למיזוג.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>שמע</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>כתובת זו היא רשימה. יש לסמן את הפריטים להורדה: כל אחד הופך למשימה משלו.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>במעקב: כל פריט חדש ברשימה זו הופך למשימה של הרשימה. ״במעקב...״ בלשונית מרובה מציג את מה שבמעקב.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>עוד %n ממתין</numerusform>
            <numerusform>עוד %n ממתינים</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>לא לשאול שוב</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick ברשת</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>עיצוב</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>מקליט וידאו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>מרובה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>ממיר</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>עדכון yt-dlp נכשל: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>מחפש yt-dlp חדש..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;אודות Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>עדכון yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>בתור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>בתור (מתוזמן ל־%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>עוצר…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>נעצר: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>עצירת ההורדה הנבחרת</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>במעקב...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>סינון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>ניקוי הסינון</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>הורדות</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>הסרה מהרשימה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>ניקוי שהסתיימו</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>פתיחת קובץ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>פתיחת תיקייה</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n נוסף)</numerusform>
            <numerusform> (+%n נוספים)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>ההורדה הסתיימה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>ההורדה נעצרה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>ההורדה נכשלה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>נשמר ב־%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>נוסף: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>חלק מהסרטון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;מ־:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;עד:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>הו&amp;ספה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;קטעים:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>ה&amp;סרה</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;פרקים (תבניות... קורא אותם מהכתובת):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;פרקים:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>פרקים</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>כותרות פרקים &amp;תואמות:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>חיתוכים מ&amp;דויקים (קידוד מחדש, איטי יותר)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>בלי זה חלק מתחיל בפריים המפתח שלפני תחילתו, וזה לא לוקח זמן; עם זה החלק מקודד מחדש</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>כל ה&amp;סרטון</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>״מ־״ ו״עד״ מקבלים זמנים כמו 1:30 או 1:02:03, ״מ־״ לפני ״עד״.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>תבנית פרקים לא יכולה להתחיל ב־*.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>עיון...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>לא מתווך: יש לכתוב host:port או scheme://host:port ‏(http,‏ https,‏ socks4,‏ socks4a,‏ socks5 או socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>אין קובץ כזה.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>לא כתובת http או https.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>המשך הורדות חלקיות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>להודיע לי כשמשימה מסתיימת</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>לשאול בסוף כל משימה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>ייכנס לתוקף בהפעלה הבאה.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>המשך הורדות שלא הסתיימו בהפעלה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>הורדות בבת אחת:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>להמשיך לפעול במגש כשהחלון נסגר</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>להוסיף לרשימה קישורי וידאו שהועתקו</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port או scheme://host:port (ריק: של המערכת)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>מתווך:</translation>
    </message>
    <message>
        <location line="-156"/>
        <source> KiB/s</source>
        <extracomment>After a speed limit&apos;s number: kibibytes a second, as your language writes them.</extracomment>
        <translation> KiB/ש׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit</source>
        <translation>ללא מגבלה</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>לוח זמנים</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>להתחיל הורדות שבתור רק בין</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>פתיחת החלון</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>סגירת החלון</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>לבין</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>בימים אלה:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>מגבלת מהירות בחלון:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>הורדות פעילות מסתיימות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>הורדות פעילות נעצרות וממשיכות בחלון הבא</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>בסוף החלון:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>לבדוק רשימות במעקב כל N שעות:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>מגבלת מהירות:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>חיבורים לכל הורדה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>חיבורים לכל הורדה:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>לוותר כשאיטי מ־(KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>שניות שהעברה רשאית להישאר איטית כל כך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>במשך</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>לוותר כשאיטי מ־:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>כלי ההורדה (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>עוגיות מהדפדפן:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>קובץ עוגיות:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>עיון אחר קובץ העוגיות…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>הורדת רשימות השמעה שלמות</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>הכלי עוקב אחר המצב (וידאו שומר את הסרטון)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>מטא־נתונים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>תמונה ממוזערת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>פרקים</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>הוספה לקובץ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>שפות: en,de או all (ריק: אף אחת)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>לצד הקובץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>בתוך הסרטון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>לאן הכתוביות הולכות</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>כתוביות:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>קטגוריות: sponsor,intro,... (ריק: אף אחת)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>חיתוך מקטעי SponsorBlock:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>מפוצל כמו במעטפת, לעולם אינו מורץ בה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>ארגומנטים נוספים:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>ריק: ללא</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>קובץ תצורה משלך ל־yt-dlp:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>קובץ תצורה של yt-dlp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>עיון אחר קובץ התצורה של yt-dlp…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>לחפש yt-dlp חדש פעם ביום</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>כתובת השחרור:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>ריק: המפתח שהגיע עם Tarnwick</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>קובץ מפתח השחרור:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>מפתח השחרור (OpenPGP משוריין)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>עיון אחר קובץ מפתח השחרור…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>כתובת השחרור של deno:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>התקנת deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>בדיקה...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>מתקין את deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>לא מתפצל: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>לא רשימת שפות: יש לכתוב קודים עם פסיקים ביניהם (en,de,pt-BR) או all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>לא רשימת קטגוריות של SponsorBlock: יש לכתוב חלק מתוך %1 עם פסיקים ביניהן.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(ללא)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>מוריד וידאו</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>הורדות פועלות</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>גוון: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>רוויה:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick: מושהה, %1 ממתינות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: אין הורדות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: ‏%1 פועלות (%2%), %3 ממתינות</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>השהיית הכול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>המשך הכול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
</context>
</TS>
