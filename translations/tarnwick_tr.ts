<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Tarnwick Hakkında</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, Sürüm 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>İndirme aracı: aranıyor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>JavaScript çalışma ortamı: aranıyor...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>İndirme aracı: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript çalışma ortamı: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>deno&apos;yu güncelle...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Denetle...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>deno&apos;yu kur...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>Tarnwick çalışıyor ama yanıt vermiyor.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>İndirme aracı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>JavaScript çalışma ortamı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Dönüştürücü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Çerezler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Araç yardımcısı</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>deno %1, %2 adresinden getirilip %3 içine kurulsun mu?

SHA-256 değeri, daha hiç çalışmadan Tarnwick ile gelen değerle karşılaştırılır.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>deno&apos;yu kur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>&amp;Yeniden denetle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Çözüm: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>deno&apos;yu kur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp&apos;yi güncelle</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>deno kuruluyor...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp güncelleniyor...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+108"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+635"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Süren bir indirme var gibi görünüyor, çıkmaya devam edilsin mi?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-113"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>Kullanılabilir en çok iş parçacığına ulaşıldı.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-479"/>
        <source>Ready.</source>
        <translation>Hazır.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Durduruluyor…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Müzik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>Araç videoyu saklar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>yt-dlp Video kipinde indirdiğinde MP3 yerine videoyu seçilen yükseklikte kaydeder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>İndir:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Biçimler...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>Video URL&apos;si:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Kayıt yeri:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Klasörü seçin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Videoyu Sakla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>İndir ve Dönüştür!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Parça...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>Geçerli indirmeyi durdur</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>Kalite listesini yeniden kullan</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>Sırada: %1 indirmenin tümü çalışıyor; biri bitince bu başlar.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Çözümleme başlıyor. Lütfen bekleyin..</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>This list is followed already.</source>
        <translation>Bu liste zaten takip ediliyor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>İndirme listesinin dosyası açık değil, bu yüzden takip saklanamaz.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Parça: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Biçim: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Save to</source>
        <translation>Kayıt yeri</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Hiç</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Henüz denetlenmedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Takip edilenler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Son denetim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Görülen ögeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Takip edilen listeler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Takibi bırak</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Takip edilen listeler denetleniyor...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Henüz hiçbir şey takip edilmiyor. Bir listenin Biçimler penceresindeki &quot;Takip et&quot; onu takibe alır.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Her liste başlangıçta ve birkaç saatte bir denetlenir; yeni ögeleri indirme listesine katılır. Denetimler arasındaki saat: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>yalnızca ses</translation>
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
        <translation>~%1 kbit/sn</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>video only</source>
        <translation>yalnızca video</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Biçimler</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>İndirme aracına biçimler soruluyor...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Araca soruluyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>Kapsayıcı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Video kodeki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Ses kodeki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Ögeler:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Takip et</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Bu listeyi birkaç saatte bir denetle ve her yeni ögeyi listeye ekle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Şu tarihten beri yayımlanan ögeleri de indir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Şu tarihten beri yayımlanan ögeleri indir</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Bir biçim seçin ya da birleştirmek için yalnızca video ve yalnızca ses içeren birer biçim seçin.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>ses</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Bu adres bir liste. İndirilecek ögeleri işaretleyin: her biri ayrı bir iş olur.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Takip ediliyor: bu listenin her yeni ögesi listenin bir işi olur. Çoklu sekmesindeki &quot;Takip edilenler...&quot; takipleri gösterir.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n tane daha bekliyor</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Bir daha sorma</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Web&apos;de Tarnwick</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Video Kaydedici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Çoklu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Dönüştürücü</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp güncellemesi başarısız: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Yeni bir yt-dlp aranıyor..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>Tarnwick &amp;Hakkında...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>yt-dlp&apos;yi güncelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Queued (scheduled %1)</source>
        <translation>Sırada (planlanan: %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Durduruluyor…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Durduruldu: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop the selected download</source>
        <translation>Seçili indirmeyi durdur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Takip edilenler...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear the filter</source>
        <translation>Süzgeci temizle</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+344"/>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Bitenleri temizle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n tane daha)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>İndirme bitti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>İndirme durduruldu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>%1 içine kaydedildi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Eklendi: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Videonun parçası</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;Başlangıç:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;Bitiş:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;Aralıklar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>&amp;Bölümler (Biçimler... bunları adresten okur):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>&amp;Bölümler:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>Eşleşen bölüm &amp;başlıkları:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>&amp;Tam kesimler (yeniden kodlar, daha yavaş)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Bu olmadan bir parça, başlangıcından önceki ana karede başlar ve zaman almaz; bununla parça yeniden kodlanır</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>Videonun &amp;tamamı</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>Başlangıç ve Bitiş 1:30 ya da 1:02:03 gibi zamanlar alır, Başlangıç Bitiş&apos;ten önce.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Bölüm deseni * ile başlayamaz.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>Vekil sunucu değil: host:port ya da scheme://host:port yazın (http, https, socks4, socks4a, socks5 ya da socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>Böyle bir dosya yok.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>http ya da https adresi değil.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Yarım kalan indirmeleri sürdür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Bir iş bittiğinde bana bildir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask at the end of each job</source>
        <translation>Her işin sonunda sor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Bir sonraki başlatmada etkin olur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Başlangıçta bitmemiş indirmeleri sürdür</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Aynı anda indirme:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Pencere kapatılınca sistem tepsisinde çalışmayı sürdür</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Kopyalanan video bağlantılarını listeye ekle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port ya da scheme://host:port (boş: sisteminki)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>Vekil sunucu:</translation>
    </message>
    <message>
        <location line="-156"/>
        <source> KiB/s</source>
        <extracomment>After a speed limit&apos;s number: kibibytes a second, as your language writes them.</extracomment>
        <translation> KiB/sn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Sıradaki indirmeleri yalnızca şu saatler arasında başlat:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Aralık başlangıcı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Aralık bitişi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>ile</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>Şu günlerde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Aralıkta hız sınırı:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>çalışan indirmeler tamamlanır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>çalışan indirmeler durur ve sonraki aralıkta devam eder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>Aralığın sonunda:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Check followed lists every N hours:</source>
        <translation>Takip edilen listeleri her N saatte bir denetle:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Hız sınırı:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>İndirme başına bağlantı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>İndirme başına bağlantı:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Şundan yavaşsa vazgeç (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Bir aktarımın bu kadar yavaş kalabileceği saniye</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>süresince</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Şundan yavaşsa vazgeç:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>İndirme aracı (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Tarayıcıdan çerezler:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Çerez dosyası:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Çerez dosyasına gözat…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Oynatma listelerinin tamamını indir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>Araç kipi izler (Video kipi videoyu saklar)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Üst veri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Küçük resim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>Dosyaya ekle:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>diller: en,de ya da all (boş: hiçbiri)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>dosyanın yanına</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>videonun içine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Altyazıların konacağı yer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Altyazılar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>kategoriler: sponsor,intro,... (boş: hiçbiri)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>SponsorBlock bölümlerini kes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>kabuk gibi bölünür, hiçbir zaman kabukla çalıştırılmaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Ek bağımsız değişkenler:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>boş: hiçbiri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Kendi yt-dlp yapılandırma dosyası:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>yt-dlp yapılandırma dosyası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>yt-dlp yapılandırma dosyasına gözat…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Günde bir kez yeni yt-dlp ara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Sürüm adresi:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>boş: Tarnwick ile gelen anahtar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Sürüm anahtarı dosyası:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Sürüm anahtarı (zırhlı OpenPGP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Sürüm anahtarı dosyasına gözat…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>deno sürüm adresi:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>deno&apos;yu kur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Denetle...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>deno kuruluyor...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Bölünemiyor: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>Dil listesi değil: aralarında virgül olan kodlar (en,de,pt-BR) ya da all yazın.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>SponsorBlock kategorileri listesi değil: %1 içinden bazılarını aralarında virgülle yazın.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(hiçbiri)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>video indirici</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>İndirmeler sürüyor</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/theme_dialog.cpp" line="+33"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HUE: </source>
        <translation>Renk tonu: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Doygunluk:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/desktop/app/tray_icon.cpp" line="+14"/>
        <source>Tarnwick: paused, %1 waiting</source>
        <translation>Tarnwick: duraklatıldı, %1 bekliyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: indirme yok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: %1 çalışıyor (%%2), %3 bekliyor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Tümünü duraklat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Tümünü sürdür</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
</TS>
