<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>O programie Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, wersja 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>Narzędzie pobierania: wyszukiwanie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>Środowisko JavaScript: wyszukiwanie...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>Narzędzie pobierania: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>Środowisko JavaScript: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>Aktualizuj deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Sprawdź...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>Zainstaluj deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick działa, ale nie odpowiada.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>Narzędzie pobierania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>Środowisko JavaScript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Ciasteczka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Pomocnik narzędzia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>Pobrać deno %1 z %2 i zainstalować je w %3?

Jego SHA-256 zostanie porównane z sumą dostarczaną przez Tarnwick, zanim zostanie ono kiedykolwiek uruchomione.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>Instalacja deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>Sprawdź &amp;ponownie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Rozwiązanie: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>Zainstaluj deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>Aktualizuj yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>Instalowanie deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>Aktualizowanie yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Wygląda na to, że trwa pobieranie. Kontynuować zamykanie?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>Osiągnięto maksymalną liczbę dostępnych wątków.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>Gotowy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Muzyka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Film</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>Narzędzie zachowuje film</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>Gdy yt-dlp pobiera w trybie filmu, zapisuje film w wybranej wysokości zamiast MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>Pobierz:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Formaty...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>URL filmu:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Zachowaj film</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>Pobierz i konwertuj!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Fragment...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>Zatrzymaj bieżące pobieranie</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>Użyj znowu listy jakości</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>W kolejce: wszystkie pobierania (%1) trwają; to zacznie się, gdy któreś się skończy.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Rozpoczynanie analizy. Proszę czekać..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>Ta lista jest już obserwowana.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>Plik listy pobierania nie jest otwarty, więc nie można zachować obserwowania.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Fragment: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>Zapisz w</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Obserwowane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Ostatnie sprawdzenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Widziane pozycje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Obserwowane listy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Przestań obserwować</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Sprawdzanie obserwowanych list...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Nic nie jest jeszcze obserwowane. „Obserwuj” w oknie Formaty listy zaczyna ją obserwować.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Każda lista jest sprawdzana przy starcie i co kilka godzin; jej nowe pozycje trafiają do listy pobierania. Godziny między sprawdzeniami: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>tylko dźwięk</translation>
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
        <translation>tylko obraz</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Formaty</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>Pytanie narzędzia pobierania o formaty...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Pytanie narzędzia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>Kontener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Kodek obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Kodek dźwięku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Pozycje:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Obserwuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Sprawdzaj tę listę co kilka godzin i dodawaj każdą nową pozycję do listy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Pobierz też pozycje opublikowane od</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Pobierz pozycje opublikowane od</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Wybierz jeden format albo jeden format tylko z obrazem i jeden tylko z dźwiękiem do połączenia.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Ten adres jest listą. Zaznacz pozycje do pobrania: każda staje się osobnym zadaniem.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Obserwowana: każda nowa pozycja tej listy staje się zadaniem listy. „Obserwowane...” na karcie Wiele pokazuje obserwowane listy.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n kolejne czeka</numerusform>
            <numerusform>%n kolejne czekają</numerusform>
            <numerusform>%n kolejnych czeka</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick w sieci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Nagrywarka filmów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>Aktualizacja yt-dlp nie powiodła się: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Szukanie nowego yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;O programie Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>Aktualizuj yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>W kolejce (zaplanowane na %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>Zatrzymaj wybrane pobieranie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Obserwowane...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>Pobrania</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Film</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Wyczyść zakończone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n kolejne)</numerusform>
            <numerusform> (+%n kolejne)</numerusform>
            <numerusform> (+%n kolejnych)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>Pobieranie zatrzymane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Dodano: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Fragment filmu</translation>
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
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;Zakresy:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;Rozdziały (Formaty... odczytuje je z adresu):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;Rozdziały:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>&amp;Tytuły rozdziałów pasujące do:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>&amp;Dokładne cięcia (ponowne kodowanie, wolniej)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Bez tego fragment zaczyna się od klatki kluczowej przed jego początkiem, co nie zajmuje czasu; z tym fragment jest kodowany ponownie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>&amp;Cały film</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>Od i Do przyjmują czasy takie jak 1:30 lub 1:02:03, Od przed Do.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Wzorzec rozdziału nie może zaczynać się od *.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>To nie proxy: wpisz host:port lub scheme://host:port (http, https, socks4, socks4a, socks5 lub socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>To nie jest adres http ani https.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Kontynuuj częściowe pobrania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Powiadom mnie, gdy zadanie się skończy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>Pytaj na końcu każdego zadania</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Zacznie działać przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Kontynuuj niedokończone pobrania przy uruchomieniu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Pobrań naraz:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Działaj dalej w zasobniku po zamknięciu okna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Dodawaj skopiowane linki do filmów do listy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port lub scheme://host:port (puste: systemowe)</translation>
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
        <translation>Bez limitu</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Uruchamiaj pobieranie z kolejki tylko między</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Początek okna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Koniec okna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>W te dni:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Limit prędkości w oknie:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>trwające pobierania są kończone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>trwające pobierania zatrzymują się i są kontynuowane w następnym oknie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>Na końcu okna:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>Sprawdzaj obserwowane listy co N godzin:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Limit prędkości:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>Połączenia na pobieranie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>Połączenia na pobieranie:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Porzuć, gdy wolniej niż (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Sekundy, przez które przesyłanie może być tak wolne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>przez</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Porzuć, gdy wolniej niż:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>Narzędzie pobierania (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Ciasteczka z przeglądarki:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Plik ciasteczek:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Wskaż plik ciasteczek…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Pobieraj całe playlisty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>Narzędzie podąża za trybem (Film zachowuje film)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Metadane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>Dodaj do pliku:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>języki: en,de lub all (puste: żadne)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>obok pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>w filmie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Gdzie trafiają napisy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Napisy:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>kategorie: sponsor,intro,... (puste: żadne)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>Wytnij segmenty SponsorBlock:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>dzielone jak w powłoce, nigdy przez nią uruchamiane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Dodatkowe argumenty:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>puste: brak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Własny plik konfiguracji yt-dlp:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>Plik konfiguracji yt-dlp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>Wskaż plik konfiguracji yt-dlp…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Szukaj nowego yt-dlp raz dziennie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Adres wydań:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>puste: klucz dołączony do Tarnwick</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Plik klucza wydań:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Klucz wydań (opancerzony OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Wskaż plik klucza wydań…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>Adres wydań deno:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>Zainstaluj deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Sprawdź...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>Instalowanie deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Nie daje się podzielić: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>To nie lista języków: wpisz kody oddzielone przecinkami (en,de,pt-BR) lub all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>To nie lista kategorii SponsorBlock: wpisz niektóre z %1 oddzielone przecinkami.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>pobieranie filmów</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>Trwają pobierania</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>Odcień: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Nasycenie:</translation>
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
        <translation>Tarnwick: wstrzymano, czeka %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: brak pobrań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: trwa %1 (%2%), czeka %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Wznów wszystkie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
</TS>
