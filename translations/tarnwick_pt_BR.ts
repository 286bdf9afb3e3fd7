<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+28"/>
        <source>About Tarnwick</source>
        <translation>Sobre o Tarnwick</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarnwick, Version 9.0</source>
        <translation>Tarnwick, versão 9.0</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+40"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+17"/>
        <source>Downloader tool: looking...</source>
        <translation>Ferramenta de download: procurando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>JavaScript runtime: looking...</source>
        <translation>Ambiente JavaScript: procurando...</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/about_dlg.cpp" line="+6"/>
        <source>Downloader tool: %1</source>
        <translation>Ferramenta de download: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>JavaScript runtime: %1</source>
        <translation>Ambiente JavaScript: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update deno...</source>
        <translation>Atualizar o deno...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check...</source>
        <translation>Verificar...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Install deno...</source>
        <translation>Instalar o deno...</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/desktop/app/main.cpp" line="+124"/>
        <source>Tarnwick is running but does not answer.
</source>
        <translation>O Tarnwick está em execução, mas não responde.
</translation>
    </message>
</context>
<context>
    <name>CheckDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/check_dialog.cpp" line="+24"/>
        <source>Downloader tool</source>
        <translation>Ferramenta de download</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JavaScript runtime</source>
        <translation>Ambiente JavaScript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool helper</source>
        <translation>Auxiliar da ferramenta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fetch deno %1 from %2 and install it in %3?

Its SHA-256 is checked against the one Tarnwick ships before it ever runs.</source>
        <translation>Baixar o deno %1 de %2 e instalá-lo em %3?

Seu SHA-256 é conferido com o que vem com o Tarnwick antes de ele rodar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install deno</source>
        <translation>Instalar o deno</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;again</source>
        <translation>Verificar de &amp;novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Fix: %1</source>
        <translation>Solução: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Install deno...</source>
        <translation>Instalar o deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update yt-dlp</source>
        <translation>Atualizar o yt-dlp</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Installing deno...</source>
        <translation>Instalando o deno...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Updating yt-dlp...</source>
        <translation>Atualizando o yt-dlp...</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+43"/>
        <source>Ready.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MP3/Music</source>
        <translation>MP3/Música</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool keeps the video</source>
        <translation>A ferramenta mantém o vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of the MP3</source>
        <translation>Quando o yt-dlp baixa no modo Vídeo, ele salva o vídeo na altura escolhida em vez do MP3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download:</source>
        <translation>Baixar:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Formats...</source>
        <translation>Formatos...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Video URL:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save to:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Escolher a pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Video</source>
        <translation>Manter vídeo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download and Convert!</source>
        <translation>Baixar e converter!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+520"/>
        <source>Part...</source>
        <translation>Trecho...</translation>
    </message>
    <message>
        <location line="-518"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the current download</source>
        <translation>Parar o download atual</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Use the quality list again</source>
        <translation>Voltar à lista de qualidades</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Queued: all %1 downloads are running; this one starts when one ends.</source>
        <translation>Na fila: todos os %1 downloads estão em andamento; este começa quando um terminar.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This list is followed already.</source>
        <translation>Esta lista já está sendo seguida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download list&apos;s file is not open, so no follow can be kept.</source>
        <translation>O arquivo da lista de downloads não está aberto, então nenhum acompanhamento pode ser guardado.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Part: %1</source>
        <translation>Trecho: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="+111"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="-203"/>
        <source>Reach the Max avaliable threads.</source>
        <translation>O número máximo de downloads simultâneos foi atingido.</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+36"/>
        <source>Starting Analysis. Please wait..</source>
        <translation>Iniciando a análise. Aguarde..</translation>
    </message>
    <message>
        <location filename="../src/desktop/app/screenshots.cpp" line="-3"/>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+77"/>
        <source>It seems that there is active downloading, continue exiting?</source>
        <translation>Ainda há downloads em andamento. Deseja sair mesmo assim?</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/downloader_page.cpp" line="+158"/>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
</context>
<context>
    <name>FollowsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/follows_dialog.cpp" line="+26"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not checked yet</source>
        <translation>Ainda não verificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Followed</source>
        <translation>Seguidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last check</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries seen</source>
        <translation>Entradas vistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Followed lists</source>
        <translation>Listas seguidas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfollow</source>
        <translation>Deixar de seguir</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Checking the followed lists...</source>
        <translation>Verificando as listas seguidas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing is followed yet. &quot;Follow&quot; in the Formats dialog of a list follows it.</source>
        <translation>Nada é seguido ainda. &quot;Seguir&quot; na caixa Formatos de uma lista passa a segui-la.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Each list is checked at the start and every few hours; its new entries join the download list. Hours between checks: %1</source>
        <translation>Cada lista é verificada no início e a cada poucas horas; suas novas entradas entram na lista de downloads. Horas entre verificações: %1</translation>
    </message>
</context>
<context>
    <name>FormatsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/formats_dialog.cpp" line="+34"/>
        <source>audio only</source>
        <translation>somente áudio</translation>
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
        <translation>somente vídeo</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Asking the downloader tool for the formats...</source>
        <translation>Perguntando os formatos à ferramenta de download...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking the tool</source>
        <translation>Consultando a ferramenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this list every few hours and add each new entry to the list</source>
        <translation>Verificar esta lista a cada poucas horas e adicionar cada nova entrada à lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also download entries published since</source>
        <translation>Baixar também as entradas publicadas desde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download entries published since</source>
        <translation>Baixar as entradas publicadas desde</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Pick one format, or one video-only and one audio-only format to merge.</source>
        <translation>Escolha um formato, ou um formato somente de vídeo e um somente de áudio para juntar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>audio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This address is a list. Tick the entries to download: each one becomes a job of its own.</source>
        <translation>Este endereço é uma lista. Marque as entradas a baixar: cada uma vira uma tarefa própria.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Followed: each new entry of this list becomes a job of the list. &quot;Followed...&quot; in the Multiple tab shows the follows.</source>
        <translation>Seguida: cada nova entrada desta lista vira uma tarefa da lista. &quot;Seguidas...&quot; na aba Multiple mostra o que é seguido.</translation>
    </message>
</context>
<context>
    <name>JobBoxes</name>
    <message numerus="yes">
        <location filename="../src/desktop/bridge/job_boxes.cpp" line="+72"/>
        <source>%n more waiting</source>
        <translation>
            <numerusform>mais %n aguardando</numerusform>
            <numerusform>mais %n aguardando</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/desktop/app/main_window.cpp" line="+82"/>
        <source>Tarnwick on the web</source>
        <translation>Tarnwick na web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Video Recorder</source>
        <translation>Gravador de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>Múltiplos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>yt-dlp update failed: %1</source>
        <translation>Falha ao atualizar o yt-dlp: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Looking for a new yt-dlp..</source>
        <translation>Procurando um novo yt-dlp..</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;About Tarnwick...</source>
        <translation>&amp;Sobre o Tarnwick...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update yt-dlp</source>
        <translation>Atualizar o yt-dlp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
</context>
<context>
    <name>MultipleDownPage</name>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+37"/>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+432"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/job_list_model.cpp" line="+199"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location filename="../src/desktop/pages/multiple_down_page.cpp" line="+16"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Queued (scheduled %1)</source>
        <translation>Na fila (agendado %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stopped: %1</source>
        <translation>Parado: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Stop the selected download</source>
        <translation>Parar o download selecionado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Followed...</source>
        <translation>Seguidas...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear the filter</source>
        <translation>Limpar o filtro</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear finished</source>
        <translation>Remover os concluídos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message numerus="yes">
        <location line="+95"/>
        <source> (+%n more)</source>
        <translation>
            <numerusform> (+%n outro)</numerusform>
            <numerusform> (+%n outros)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <location filename="../src/desktop/linux/notifications.cpp" line="+53"/>
        <source>Download finished</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download stopped</source>
        <translation>Download interrompido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download failed</source>
        <translation>O download falhou</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved in %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Added: %1</source>
        <translation>Adicionado: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>PartDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/part_dialog.cpp" line="+49"/>
        <source>Part of the video</source>
        <translation>Trecho do vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Spans:</source>
        <translation>&amp;Intervalos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;hapters (Formats... reads them from the address):</source>
        <translation>C&amp;apítulos (Formatos... os lê do endereço):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;hapters:</source>
        <translation>C&amp;apítulos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chapter &amp;titles matching:</source>
        <translation>&amp;Títulos de capítulo que correspondem a:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exact cuts (re-encodes, slower)</source>
        <translation>Cortes &amp;exatos (recodifica, mais lento)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without it a part starts at the keyframe before its start, which takes no time; with it the part is encoded again</source>
        <translation>Sem isto, um trecho começa no quadro-chave antes do seu início, o que não leva tempo; com isto, o trecho é recodificado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Whole video</source>
        <translation>&amp;Vídeo inteiro</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>From and To take times such as 1:30 or 1:02:03, From before To.</source>
        <translation>De e Até aceitam tempos como 1:30 ou 1:02:03, De antes de Até.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A chapter pattern cannot start with *.</source>
        <translation>Um padrão de capítulo não pode começar com *.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.cpp" line="+52"/>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 or socks5h).</source>
        <translation>Não é um proxy: escreva host:port ou scheme://host:port (http, https, socks4, socks4a, socks5 ou socks5h).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No such file.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not an http or https address.</source>
        <translation>Não é um endereço http ou https.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Continue partial downloads</source>
        <translation>Continuar downloads parciais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notify me when a job ends</source>
        <translation>Notificar quando uma tarefa terminar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Takes effect at the next start.</source>
        <translation>Vale a partir da próxima inicialização.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue unfinished downloads at start</source>
        <translation>Continuar downloads inacabados ao iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Downloads at once:</source>
        <translation>Downloads simultâneos:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Continuar na bandeja do sistema quando a janela for fechada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add copied video links to the list</source>
        <translation>Adicionar à lista os links de vídeo copiados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>host:port or scheme://host:port (empty: the system&apos;s)</source>
        <translation>host:port ou scheme://host:port (vazio: o do sistema)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>No limit</source>
        <translation>Sem limite</translation>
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
        <translation>Agendamento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start queued downloads only between</source>
        <translation>Iniciar downloads na fila somente entre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window opens</source>
        <translation>Início da janela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window closes</source>
        <translation>Fim da janela</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>On these days:</source>
        <translation>Nestes dias:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in the window:</source>
        <translation>Limite de velocidade na janela:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>running downloads finish</source>
        <translation>os downloads em andamento terminam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running downloads stop and go on in the next window</source>
        <translation>os downloads em andamento param e continuam na próxima janela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At the window&apos;s end:</source>
        <translation>No fim da janela:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask at the end of each job</source>
        <translation>Perguntar ao fim de cada tarefa</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check followed lists every N hours:</source>
        <translation>Verificar as listas seguidas a cada N horas:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Speed limit:</source>
        <translation>Limite de velocidade:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connections per download</source>
        <translation>Conexões por download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connections per download:</source>
        <translation>Conexões por download:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give up when slower than (KB/s)</source>
        <translation>Desistir quando mais lenta que (KB/s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seconds a transfer may stay that slow</source>
        <translation>Segundos que uma transferência pode ficar assim lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for</source>
        <translation>por</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give up when slower than:</source>
        <translation>Desistir quando mais lenta que:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloader tool (yt-dlp)</source>
        <translation>Ferramenta de download (yt-dlp)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cookies from browser:</source>
        <translation>Cookies do navegador:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cookies file:</source>
        <translation>Arquivo de cookies:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse for the cookies file…</source>
        <translation>Procurar o arquivo de cookies…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download whole playlists</source>
        <translation>Baixar playlists inteiras</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tool follows the mode (Video keeps the video)</source>
        <translation>A ferramenta segue o modo (Vídeo mantém o vídeo)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add to the file:</source>
        <translation>Adicionar ao arquivo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>languages: en,de or all (empty: none)</source>
        <translation>idiomas: en,de ou all (vazio: nenhum)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beside the file</source>
        <translation>ao lado do arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the video</source>
        <translation>no vídeo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Where the subtitles go</source>
        <translation>Onde ficam as legendas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>categories: sponsor,intro,... (empty: none)</source>
        <translation>categorias: sponsor,intro,... (vazio: nenhuma)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut SponsorBlock segments:</source>
        <translation>Cortar segmentos do SponsorBlock:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>split like a shell, never run by one</source>
        <translation>separados como num shell, mas nunca executados por um</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extra arguments:</source>
        <translation>Argumentos extras:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empty: none</source>
        <translation>vazio: nenhum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own yt-dlp configuration file:</source>
        <translation>Arquivo de configuração próprio do yt-dlp:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yt-dlp configuration file</source>
        <translation>Arquivo de configuração do yt-dlp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the yt-dlp configuration file…</source>
        <translation>Procurar o arquivo de configuração do yt-dlp…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for a new yt-dlp once a day</source>
        <translation>Procurar um novo yt-dlp uma vez por dia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Release address:</source>
        <translation>Endereço de publicação:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the key that came with Tarnwick</source>
        <translation>vazio: a chave que acompanha o Tarnwick</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release key file:</source>
        <translation>Arquivo da chave de publicação:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Release key (armored OpenPGP)</source>
        <translation>Chave de publicação (OpenPGP em ASCII armor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the release key file…</source>
        <translation>Procurar o arquivo de chave das versões…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>deno release address:</source>
        <translation>Endereço de lançamento do deno:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Install deno...</source>
        <translation>Instalar o deno...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check...</source>
        <translation>Verificar...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Installing deno...</source>
        <translation>Instalando o deno...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Does not split: %1.</source>
        <translation>Não é possível separar: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.</source>
        <translation>Não é uma lista de idiomas: escreva códigos separados por vírgulas (en,de,pt-BR) ou all.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not a list of SponsorBlock categories: write some of %1 with commas between them.</source>
        <translation>Não é uma lista de categorias do SponsorBlock: escreva algumas de %1 separadas por vírgulas.</translation>
    </message>
    <message>
        <location filename="../src/desktop/dialogs/settings_dialog.h" line="+80"/>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
</context>
<context>
    <name>SkinImages</name>
    <message>
        <location filename="../src/desktop/look/skin_images.cpp" line="+55"/>
        <source>video downloader</source>
        <translation>baixador de vídeos</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../src/desktop/linux/sleep_inhibitor.cpp" line="+28"/>
        <source>Downloads are running</source>
        <translation>Há downloads em andamento</translation>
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
        <translation>Matiz: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturation:</source>
        <translation>Saturação:</translation>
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
        <translation>Tarnwick: em pausa, %1 aguardando</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tarnwick: no downloads</source>
        <translation>Tarnwick: nenhum download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tarnwick: %1 running (%2%), %3 waiting</source>
        <translation>Tarnwick: %1 em andamento (%2%), %3 aguardando</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pause all</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume all</source>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
</TS>
