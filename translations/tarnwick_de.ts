<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, Version 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>Download-Werkzeug: wird gesucht...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript-Laufzeit: wird gesucht...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>Download-Werkzeug: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript-Laufzeit: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>deno aktualisieren...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>deno installieren...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick läuft, antwortet aber nicht.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>Download-Tool</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript-Laufzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Tool-Helfer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>deno %1 von %2 holen und in %3 installieren?

Seine SHA-256 wird mit der von Tarnwick mitgelieferten verglichen, bevor es je läuft.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>deno installieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Abhilfe: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>deno installieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp aktualisieren</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>deno wird installiert...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+43"/>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Musik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>Werkzeug behält das Video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>Lädt yt-dlp im Videomodus herunter, speichert es das Video in der gewählten Höhe statt der MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Formate...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>Video-URL:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Video behalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>Laden und umwandeln!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Teil...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>Aktuellen Download anhalten</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>Wieder die Qualitätsliste verwenden</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>In der Warteschlange: alle %1 Downloads laufen; dieser beginnt, sobald einer endet.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This list is followed already.</source>
        <translation>Diese Liste wird schon verfolgt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>Die Datei der Download-Liste ist nicht geöffnet, daher kann nichts verfolgt werden.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Teil: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+111"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-203"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>Die größte Zahl gleichzeitiger Downloads ist erreicht.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+36"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Analyse beginnt. Bitte warten..</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="-3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+77"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Es laufen noch Downloads. Trotzdem beenden?</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+158"/>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Verfolgt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Gesehene Einträge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Verfolgte Listen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Nicht mehr verfolgen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Die verfolgten Listen werden geprüft...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Noch wird nichts verfolgt. „Verfolgen“ im Formate-Dialog einer Liste verfolgt sie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Jede Liste wird beim Start und alle paar Stunden geprüft; ihre neuen Einträge kommen in die Download-Liste. Stunden zwischen den Prüfungen: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>nur Audio</translation>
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
        <translation>nur Video</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>Das Download-Werkzeug wird nach den Formaten gefragt...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Das Werkzeug wird gefragt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Verfolgen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Diese Liste alle paar Stunden prüfen und jeden neuen Eintrag in die Liste aufnehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Auch Einträge herunterladen, veröffentlicht seit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Einträge herunterladen, veröffentlicht seit</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Wählen Sie ein Format oder ein reines Video- und ein reines Audioformat zum Zusammenführen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Diese Adresse ist eine Liste. Haken Sie die Einträge an, die heruntergeladen werden sollen: Jeder wird ein eigener Auftrag.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Verfolgt: Jeder neue Eintrag dieser Liste wird ein Auftrag der Liste. „Verfolgt...“ im Reiter „Multiple“ zeigt die verfolgten Listen.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n weiterer wartet</numerusform>
            <numerusform>%n weitere warten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick im Web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Videorekorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Umwandler</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>Update von yt-dlp fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Suche nach einem neuen yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;Über Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+16"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Queued (scheduled %1)</source>
        <translation>Wartend (geplant %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stop the selected download</source>
        <translation>Ausgewählten Download anhalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Verfolgt...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="-1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Beendete entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n weitere)</numerusform>
            <numerusform> (+%n weitere)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>Download angehalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Teil des Videos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;Abschnitte:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;Kapitel (Formate... liest sie von der Adresse):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;Kapitel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>Kapitel&amp;titel passend zu:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>&amp;Genaue Schnitte (kodiert neu, langsamer)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Ohne dies beginnt ein Teil am Schlüsselbild vor seinem Anfang, was keine Zeit kostet; mit dies wird der Teil neu kodiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>&amp;Ganzes Video</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>Von und Bis nehmen Zeiten wie 1:30 oder 1:02:03, Von vor Bis.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Ein Kapitelmuster darf nicht mit * beginnen.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>Kein Proxy: host:port oder scheme://host:port angeben (http, https, socks4, socks4a, socks5 oder socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>Keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Abgebrochene Downloads fortsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Benachrichtigen, wenn ein Auftrag endet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Unfertige Downloads beim Start fortsetzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Gleichzeitige Downloads:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Beim Schließen des Fensters im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Kopierte Videolinks zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port oder scheme://host:port (leer: der des Systems)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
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
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Wartende Downloads nur starten zwischen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Zeitfenster beginnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Zeitfenster endet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>An diesen Tagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Geschwindigkeitslimit im Zeitfenster:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>laufende Downloads werden beendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>laufende Downloads halten an und gehen im nächsten Zeitfenster weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>Am Ende des Zeitfensters:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask at the end of each job</source>
        <translation>Am Ende jedes Auftrags fragen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check followed lists every N hours:</source>
        <translation>Verfolgte Listen alle N Stunden prüfen:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Geschwindigkeitsgrenze:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>Verbindungen je Download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>Verbindungen je Download:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Aufgeben, wenn langsamer als (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Sekunden, die eine Übertragung so langsam bleiben darf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Aufgeben, wenn langsamer als:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>Download-Werkzeug (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Cookies aus Browser:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Cookie-Datei:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Cookie-Datei auswählen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Ganze Playlists herunterladen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>Das Werkzeug folgt dem Modus (Video behält das Video)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>In die Datei aufnehmen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>Sprachen: en,de oder all (leer: keine)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>neben der Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>im Video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Wohin die Untertitel kommen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>Kategorien: sponsor,intro,... (leer: keine)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>SponsorBlock-Abschnitte herausschneiden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>zerlegt wie von einer Shell, nie von einer ausgeführt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Zusätzliche Argumente:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>leer: keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Eigene yt-dlp-Konfigurationsdatei:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp-Konfigurationsdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>yt-dlp-Konfigurationsdatei auswählen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Einmal täglich nach neuem yt-dlp suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Release-Adresse:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>leer: der mit Tarnwick gelieferte Schlüssel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Release-Schlüsseldatei:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Release-Schlüssel (OpenPGP, ASCII-Armor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Schlüsseldatei für Veröffentlichungen auswählen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno-Release-Adresse:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>deno installieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>deno wird installiert...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Lässt sich nicht zerlegen: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>Keine Sprachliste: Kürzel mit Kommas dazwischen (en,de,pt-BR) oder all schreiben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>Keine Liste von SponsorBlock-Kategorien: einige von %1 mit Kommas dazwischen schreiben.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>Video-Downloader</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>Downloads laufen</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>Farbton: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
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
        <translation>Tarnwick: angehalten, %1 wartend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: keine Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: %1 laufend (%2 %), %3 wartend</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
</TS>
