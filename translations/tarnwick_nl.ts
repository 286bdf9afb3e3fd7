<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Over Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, versie 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>Downloadhulpprogramma: zoeken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript-runtime: zoeken...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>Downloadhulpprogramma: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript-runtime: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>deno bijwerken...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>deno installeren...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick draait maar antwoordt niet.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>Downloadhulpprogramma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript-runtime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Omzetter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Hulpproces van het hulpprogramma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>deno %1 ophalen van %2 en installeren in %3?

De SHA-256 ervan wordt vergeleken met die welke Tarnwick meelevert, voordat het ooit draait.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>deno installeren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Bezig met controleren...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>&amp;Opnieuw controleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Oplossing: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>deno installeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp bijwerken</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>deno wordt geïnstalleerd...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp wordt bijgewerkt...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Er lijkt nog een download bezig te zijn, toch afsluiten?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>Het maximum aantal beschikbare threads is bereikt.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>Gereed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Bezig met stoppen…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Muziek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>Hulpprogramma bewaart de video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>Als yt-dlp in videomodus downloadt, bewaart het de video in de gekozen hoogte in plaats van de MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Formaten...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>Video-URL:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Kies de map</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Video bewaren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>Downloaden en omzetten!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Deel...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>De huidige download stoppen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>De kwaliteitslijst weer gebruiken</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>In de wachtrij: alle %1 downloads lopen; deze begint als er een eindigt.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Analyse begint. Even geduld..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>Deze lijst wordt al gevolgd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>Het bestand van de downloadlijst is niet geopend, dus er kan niets worden gevolgd.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Deel: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Formaat: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>Opslaan in</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Nog niet gecontroleerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Gevolgd</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Laatste controle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Geziene items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Gevolgde lijsten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Niet meer volgen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Bezig met controleren van de gevolgde lijsten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Er wordt nog niets gevolgd. Met &quot;Volgen&quot; in het venster Formaten van een lijst volg je die.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Elke lijst wordt bij het starten en om de paar uur gecontroleerd; de nieuwe items komen in de downloadlijst. Uren tussen controles: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>alleen audio</translation>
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
        <translation>alleen video</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Formaten</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>Het downloadhulpprogramma wordt om de formaten gevraagd...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Het hulpprogramma wordt gevraagd</translation>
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
        <translation>Resolutie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Deze lijst om de paar uur controleren en elk nieuw item aan de lijst toevoegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Ook items downloaden die gepubliceerd zijn sinds</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Items downloaden die gepubliceerd zijn sinds</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Kies één formaat, of één formaat met alleen video en één met alleen audio om samen te voegen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Dit adres is een lijst. Vink de items aan die je wilt downloaden: elk wordt een eigen taak.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Gevolgd: elk nieuw item van deze lijst wordt een taak van de lijst. &quot;Gevolgd...&quot; op het tabblad Meerdere toont wat er gevolgd wordt.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>nog %n wacht</numerusform>
            <numerusform>nog %n wachten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick op het web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Videorecorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Omzetter</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>Bijwerken van yt-dlp mislukt: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Zoeken naar een nieuwe yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;Over Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp bijwerken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>In de wachtrij (gepland %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Bezig met stoppen…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Gestopt: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>De gekozen download stoppen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Gevolgd...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>Het filter wissen</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Voltooide wissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n meer)</numerusform>
            <numerusform> (+%n meer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>Download gestopt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>Download mislukt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Toegevoegd: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Deel van de video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;Stukken:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;Hoofdstukken (Formaten... leest ze van het adres):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;Hoofdstukken:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>Hoofdstuk&amp;titels die overeenkomen met:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>&amp;Exacte knippunten (codeert opnieuw, trager)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Zonder dit begint een deel bij het keyframe vóór zijn begin, wat geen tijd kost; hiermee wordt het deel opnieuw gecodeerd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>&amp;Hele video</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>Van en Tot nemen tijden zoals 1:30 of 1:02:03, Van vóór Tot.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Een hoofdstukpatroon kan niet met * beginnen.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>Geen proxy: schrijf host:port of scheme://host:port (http, https, socks4, socks4a, socks5 of socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>Geen http- of https-adres.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Onvoltooide downloads voortzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Melden als een taak eindigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>Vragen aan het einde van elke taak</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Werkt vanaf de volgende start.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Onvoltooide downloads bij het starten voortzetten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Downloads tegelijk:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>In het systeemvak blijven draaien als het venster gesloten is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Gekopieerde videolinks aan de lijst toevoegen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port of scheme://host:port (leeg: die van het systeem)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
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
        <translation>Geen limiet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Downloads in de wachtrij alleen starten tussen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Tijdvenster begint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Tijdvenster eindigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>Op deze dagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Snelheidslimiet in het tijdvenster:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>lopende downloads worden afgemaakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>lopende downloads stoppen en gaan verder in het volgende tijdvenster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>Aan het einde van het tijdvenster:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>Gevolgde lijsten elke N uur controleren:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Snelheidslimiet:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>Verbindingen per download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>Verbindingen per download:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Opgeven bij minder dan (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Seconden dat een overdracht zo traag mag blijven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>gedurende</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Opgeven bij minder dan:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>Downloadhulpprogramma (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Cookies uit browser:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Cookiebestand:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Bladeren naar het cookiebestand…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Hele afspeellijsten downloaden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>Het hulpprogramma volgt de modus (Video bewaart de video)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>Aan het bestand toevoegen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>talen: en,de of all (leeg: geen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>naast het bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>in de video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Waar de ondertitels komen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Ondertitels:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>categorieën: sponsor,intro,... (leeg: geen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>SponsorBlock-segmenten knippen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>gesplitst zoals door een shell, nooit door een uitgevoerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Extra argumenten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>leeg: geen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Eigen yt-dlp-configuratiebestand:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp-configuratiebestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>Bladeren naar het yt-dlp-configuratiebestand…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Eén keer per dag naar een nieuwe yt-dlp zoeken</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Releaseadres:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>leeg: de sleutel die bij Tarnwick hoort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Releasesleutelbestand:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Releasesleutel (ASCII-armored OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Bladeren naar het releasesleutelbestand…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno-releaseadres:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>deno installeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>deno wordt geïnstalleerd...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Laat zich niet splitsen: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>Geen lijst van talen: schrijf codes met komma&apos;s ertussen (en,de,pt-BR) of all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>Geen lijst van SponsorBlock-categorieën: schrijf enkele van %1 met komma&apos;s ertussen.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>videodownloader</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>Er lopen downloads</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>Tint: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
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
        <translation>Tarnwick: gepauzeerd, %1 wachtend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: geen downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: %1 bezig (%2%), %3 wachtend</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Alles hervatten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
</context>
</TS>
