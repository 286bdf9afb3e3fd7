<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>O programu Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, verze 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>Nástroj pro stahování: hledání...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>Běhové prostředí JavaScriptu: hledání...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>Nástroj pro stahování: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>Běhové prostředí JavaScriptu: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>Aktualizovat deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Zkontrolovat...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>Nainstalovat deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick běží, ale neodpovídá.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>Nástroj pro stahování</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>Běhové prostředí JavaScriptu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Převodník</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Pomocník nástroje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>Stáhnout deno %1 z %2 a nainstalovat ho do %3?

Jeho SHA-256 se ověří proti té, kterou dodává Tarnwick, ještě než se vůbec spustí.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>Instalace deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Kontroluje se...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>Zkontrolovat &amp;znovu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Náprava: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>Nainstalovat deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>Aktualizovat yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>Instaluje se deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>Aktualizuje se yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Zdá se, že probíhá stahování, přesto ukončit?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>Dosažen nejvyšší počet dostupných vláken.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>Připraveno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Zastavování…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Hudba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>Nástroj ponechá video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>Když yt-dlp stahuje v režimu videa, uloží video ve zvolené výšce místo MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>Stáhnout:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Formáty...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>URL videa:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Vyberte složku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Ponechat video</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>Stáhnout a převést!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Část...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>Zastavit aktuální stahování</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>Použít znovu seznam kvalit</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>Ve frontě: všech %1 stahování běží; toto začne, až jedno skončí.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Zahajuje se rozbor. Čekejte prosím..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>Tento seznam se už sleduje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>Soubor seznamu stahování není otevřený, takže sledování nelze uchovat.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Část: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Formát: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>Uložit do</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Zatím nekontrolováno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Sledované</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Poslední kontrola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Viděné položky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Sledované seznamy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Zkontrolovat nyní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Přestat sledovat</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Kontrolují se sledované seznamy...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Zatím se nic nesleduje. „Sledovat“ v dialogu Formáty seznamu ho začne sledovat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Každý seznam se kontroluje při spuštění a každých několik hodin; jeho nové položky se přidají do seznamu stahování. Hodiny mezi kontrolami: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>jen zvuk</translation>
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
        <translation>~%1 kb/s</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>video only</source>
        <translation>jen video</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Formáty</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>Dotaz na formáty u nástroje pro stahování...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Dotaz na nástroj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>Kontejner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Kodek videa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Kodek zvuku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Nic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Položky:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Sledovat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Kontrolovat tento seznam každých několik hodin a každou novou položku přidat do seznamu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Stáhnout i položky zveřejněné od</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Stáhnout položky zveřejněné od</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Vyberte jeden formát, nebo jeden formát jen s videem a jeden jen se zvukem ke spojení.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Tato adresa je seznam. Zaškrtněte položky ke stažení: každá se stane samostatnou úlohou.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Sledováno: každá nová položka tohoto seznamu se stane úlohou seznamu. „Sledované...“ na kartě Více ukazuje, co se sleduje.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n další čeká</numerusform>
            <numerusform>%n další čekají</numerusform>
            <numerusform>%n dalších čeká</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Už se neptat</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick na webu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Záznam videa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Více</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Převodník</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>Aktualizace yt-dlp selhala: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Hledání nového yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;O programu Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>Aktualizovat yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>Ve frontě (naplánováno na %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Zastavování…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Zastaveno: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>Zastavit vybrané stahování</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Sledované...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>Vymazat filtr</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Odebrat ze seznamu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Vymazat dokončené</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n další)</numerusform>
            <numerusform> (+%n další)</numerusform>
            <numerusform> (+%n dalších)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>Stahování zastaveno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>Stahování selhalo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>Uloženo do %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Přidáno: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Část videa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>Ú&amp;seky:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;Kapitoly (Formáty... je načte z adresy):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;Kapitoly:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Kapitoly</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>&amp;Názvy kapitol odpovídající:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>Př&amp;esné střihy (znovu kóduje, pomalejší)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Bez toho část začíná klíčovým snímkem před svým začátkem, což nezabere čas; s tím se část znovu zakóduje</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>&amp;Celé video</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>Od a Do přijímají časy jako 1:30 nebo 1:02:03, Od před Do.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Vzor kapitoly nemůže začínat *.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>Není to proxy: napište host:port nebo scheme://host:port (http, https, socks4, socks4a, socks5 nebo socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>Takový soubor neexistuje.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>Není to adresa http ani https.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Pokračovat v částečných staženích</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Upozornit mě, když úloha skončí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>Ptát se na konci každé úlohy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>Výchozí systému</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Projeví se při příštím spuštění.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Při spuštění pokračovat v nedokončených staženích</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Stahování naráz:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Běžet dál v oznamovací oblasti, když se okno zavře</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Přidávat zkopírované odkazy na videa do seznamu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port nebo scheme://host:port (prázdné: systémové)</translation>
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
        <translation>Bez omezení</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Spouštět stahování ve frontě jen mezi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Začátek okna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Konec okna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>V tyto dny:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Omezení rychlosti v okně:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>běžící stahování se dokončí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>běžící stahování se zastaví a pokračují v dalším okně</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>Na konci okna:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>Kontrolovat sledované seznamy každých N hodin:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Omezení rychlosti:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>Připojení na stahování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>Připojení na stahování:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Vzdát, když pomalejší než (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Sekundy, po které smí přenos zůstat tak pomalý</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>po dobu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Vzdát, když pomalejší než:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>Nástroj pro stahování (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Cookies z prohlížeče:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Soubor cookies:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Vybrat soubor cookies…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Stahovat celé seznamy skladeb</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>Nástroj se řídí režimem (Video ponechá video)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Kapitoly</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>Přidat do souboru:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>jazyky: en,de nebo all (prázdné: žádné)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>vedle souboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>ve videu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Kam jdou titulky</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Titulky:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>kategorie: sponsor,intro,... (prázdné: žádné)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>Vystřihnout segmenty SponsorBlock:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>dělené jako v shellu, nikdy jím nespouštěné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Další argumenty:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>prázdné: žádné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Vlastní konfigurační soubor yt-dlp:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>Konfigurační soubor yt-dlp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>Vybrat konfigurační soubor yt-dlp…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Jednou denně hledat nový yt-dlp</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Adresa vydání:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>prázdné: klíč dodaný s Tarnwick</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Soubor klíče vydání:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Klíč vydání (obrněný OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Vybrat soubor klíče vydání…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>Adresa vydání deno:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>Nainstalovat deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Zkontrolovat...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>Instaluje se deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Nelze rozdělit: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>Není to seznam jazyků: napište kódy oddělené čárkami (en,de,pt-BR) nebo all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>Není to seznam kategorií SponsorBlock: napište některé z %1 oddělené čárkami.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(žádný)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>stahovač videí</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>Probíhá stahování</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>Odstín: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Sytost:</translation>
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
        <translation>Tarnwick: pozastaveno, čeká %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: žádná stahování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: běží %1 (%2%), čeká %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Pozastavit vše</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Obnovit vše</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
</TS>
