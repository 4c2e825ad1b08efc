<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AnnotationExtrasOptions</name>
    <message>
        <source>Curve</source>
        <comment>arrow.curve</comment>
        <extracomment>Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.</extracomment>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Não foi possível abrir a imagem</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>“%1” não existe.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>Não foi possível ler “%1”.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>Não foi possível atualizar a lista de documentos recentes</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>Outros programas poderão não mostrar este documento como recente. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>Mais %Ln ficheiro não foi aberto: o Glimark abre no máximo %L1 ficheiros de cada vez.</numerusform>
            <numerusform>Mais %Ln ficheiros não foram abertos: o Glimark abre no máximo %L1 ficheiros de cada vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>Não foi possível abrir alguns ficheiros</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>“%1” e mais %Ln ficheiro não existem.</numerusform>
            <numerusform>“%1” e mais %Ln ficheiros não existem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>Afunilada</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>Preenchida</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>Côncava</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>Destino desconhecido “%1”: utilize “editor”, “clipboard” ou “file”.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Ainda não existem capturas no histórico.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>O Glimark está a terminar.</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>Área ocultada</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Desenho à mão livre</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>sem anotações</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>1 anotação</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Captura de ecrã, %1 por %2 píxeis</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Texto da anotação</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>%n anotação</numerusform>
            <numerusform>%n anotações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>Capturar região</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Capturar janela</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar janela ativa</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Capturar ecrã inteiro</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Repetir última região</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Copiar texto de uma região</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Esc para cancelar</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>Não foi encontrado nenhum ecrã.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>Não foi encontrada nenhuma janela ativa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>Não foi possível recortar a região selecionada.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>A janela não está no ecrã.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>Não foi possível abrir o documento</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Não há nenhuma imagem na área de transferência</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>Utilizar capturas do sistema…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Este ambiente de trabalho não tem nenhuma permissão de gravação do ecrã para conceder. Certifique-se de que o Glimark é executado numa sessão X11 (e não Wayland) e de que nenhuma definição de partilha de ecrã ou de privacidade do ambiente de trabalho o impede.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>Não foi possível capturar o ecrã</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Se for a primeira vez com esta versão, certifique-se de que o Glimark é executado numa sessão X11 e de que as definições de partilha de ecrã ou de privacidade do ambiente de trabalho lhe permitem ler o ecrã. Depois, reinicie a aplicação.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Não consegue capturar desta forma? Continue a utilizar a tecla de captura do próprio sistema (Print) e o Glimark abrirá cada captura no editor, ou cole uma captura com Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Detalhe:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>Escolher imagens</translation>
    </message>
    <message>
        <source>Collage</source>
        <translation>Colagem</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>Custom color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Cor-de-rosa</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>Espessura da linha: %1 píxeis</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Espessura personalizada (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Espessura personalizada em píxeis</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Selecione um elemento para o editar</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Clique para colocar uma imagem</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>Duas pontas</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>shape.outline</comment>
        <extracomment>Shape style: only the outline is drawn. Pairs with shape.filled.</extracomment>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Filled</source>
        <comment>shape.filled</comment>
        <extracomment>Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.</extracomment>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>Largura do recorte</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>Altura do recorte</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Escurecimento</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>Intensidade. Para palavras-passe, utilize Sólido: oculta tudo.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Procurar agora</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>Não foi possível guardar o documento</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>Não foi possível guardar o documento do Glimark junto à imagem</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>Não foi possível abrir o documento</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>Este documento provém de uma versão mais recente do Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>Foi aberto como cópia, para que, ao guardar, não se perca nada que esta versão não compreenda. Para continuar a editar o original, atualize o Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Não foi possível ler uma anotação deste documento, que foi omitida.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Não foi possível ler algumas anotações</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>O documento foi aberto como cópia, para que, ao guardar, o original não seja substituído.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>Imagens e documentos do Glimark (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>Não foi possível ler %n anotação deste documento, que foi omitida.</numerusform>
            <numerusform>Não foi possível ler %n anotações deste documento, que foram omitidas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Arraste para partilhar</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Nível de zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>Tamanho do documento em píxeis reais e respetiva resolução. As capturas HiDPI são 2× (144 dpi) e algumas aplicações colam-nas a metade do tamanho — ative “Copiar para a área de transferência no tamanho real” em Definições ▸ Captura para colar sempre a 1×.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1 por %2 píxeis, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Novo separador</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>Nova captura</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>Texto em direto</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto da imagem</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Abrir imagem…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>Tela em branco</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nova colagem…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilhada</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizar barra de ferramentas…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>Tela em branco</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Não foi possível abrir a imagem</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>Guardar como documento</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Documento do Glimark (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>Não foi possível guardar a imagem</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>Não foi possível partilhar a imagem</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Abrir na aplicação predefinida</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Enviar por email…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>Uma imagem %1 pode ter, no máximo, %2 píxeis de largura e de altura; esta tem %3 × %4 píxeis. Escolha outro formato ou reduza a imagem.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>Não foi possível codificar a imagem como %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Não foi possível copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>Outro programa manteve a área de transferência. Tente copiar novamente.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>Não há espaço suficiente no disco para guardar “%1”. Liberte algum espaço e tente novamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>Não tem permissão para guardar “%1” nesta pasta.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>Não tem permissão para abrir “%1”.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>Não é possível guardar “%1” porque o disco é só de leitura.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>A pasta de “%1” não existe.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>“%1” não existe.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>O nome “%1” é demasiado longo.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>“%1” é demasiado grande para este disco.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>“%1” é demasiado grande para ser aberto.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>Não foi possível guardar “%1” (%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>Não foi possível ler “%1” (%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>Não foi possível iniciar nenhum gestor de ficheiros para mostrar a pasta “%1”. Instale um gestor de ficheiros ou abra a pasta manualmente.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>Não foi possível preparar a imagem</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>Não foi possível compor a imagem com as anotações, pelo que nada foi exportado. O seu trabalho continua aberto — tente novamente ou recorte a imagem para a tornar mais pequena.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raio dos cantos</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>É mostrada no editor e aplicada quando copia, guarda, arrasta ou partilha. A captura em si não é alterada.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Aplicar às novas capturas</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>As novas capturas abrem com esta moldura e esta marca de água. Está desativado por predefinição, para que as capturas fiquem exatamente como foram tiradas.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativada</translation>
    </message>
</context>
<context>
    <name>FrameStyle</name>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Névoa</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>Este documento foi criado com uma versão mais recente do Glimark. Atualize o Glimark para o abrir.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>O documento está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>O documento contém mais anotações do que o Glimark consegue abrir (no máximo, %L1 anotações e %L2 pontos desenhados).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>A imagem do documento é demasiado grande para ser aberta (no máximo, %L1 megapíxeis).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Clique e prima o novo atalho</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Prima o atalho…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Já utilizado por %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>A imagem é demasiado grande para o Glimark (no máximo, %L1 megapíxeis e %L2 píxeis por lado).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>As imagens inseridas num documento podem ocupar, no máximo, %L1 MB no total.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>Não foi possível inserir a imagem</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>Prima uma letra na tela para mudar de ferramenta. Os atalhos com %1 do menu Ferramentas continuam a funcionar.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LinkToast</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Não foi possível abrir a ligação</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>Copiar código QR</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Conteúdo do código copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Não foi possível abrir a ligação</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Não foi possível copiar para a área de transferência</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>A analisar o texto…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Não há texto nesta imagem</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>O Texto em direto não está disponível neste computador</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Escolha uma imagem para a sua marca de água. O Glimark guarda uma cópia própria.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>Não foi possível utilizar esta imagem como marca de água</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Limpar menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>Nova tela em branco</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nova a partir da área de transferência</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Guardar como documento do Glimark…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Exportar como…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Sair do Glimark</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partilhar…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto da imagem</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>Ocultar barra de opções</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>Mostrar barra de opções</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>Ocultar Texto em direto</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Mostrar Texto em direto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizar barra de ferramentas…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Ecrã inteiro em…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Região para a área de transferência</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Região para ficheiro</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Ecrã inteiro para a área de transferência</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Ecrã inteiro para ficheiro</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>Nova colagem — Lado a lado</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>Nova colagem — Empilhada</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagem…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>Aumentar nitidez…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>Recortar…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Afixar no ecrã</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Janela inicial</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Ajuda do Glimark</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novidades do Glimark 2.0…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca do Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Desbloquear capturas afixadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fechar capturas afixadas</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliar</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfocar</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Riscas</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>Não foi possível guardar na pasta predefinida para guardar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Havia demasiadas capturas à espera da pasta, por isso algumas não foram guardadas para ela.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Mantidas apenas no histórico: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Mantidas até ao próximo arranque do Glimark e depois guardadas na pasta: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>Perdidas: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Sair do Glimark</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>A lista de ficheiros utilizados recentemente não é um ficheiro XBEL.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>A lista de ficheiros utilizados recentemente é demasiado grande para ser atualizada.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>Não foi possível criar a pasta da lista de ficheiros utilizados recentemente.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>A lista de ficheiros utilizados recentemente contém texto danificado e foi mantida como estava.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formato ao guardar</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
</context>
<context>
    <name>SavedStyle</name>
    <message>
        <source>style.preset.classic</source>
        <extracomment>Saved style: a thick pink arrow</extracomment>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>Azul fino</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>Laranja curvo</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>Sobre fundo escuro</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>Contorno rosa</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>Contorno azul fino</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>Nenhum estilo guardado</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Guardar estilo atual…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Repor estilos predefinidos</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>Guardar estilo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>Mudar o nome do estilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação do ecrã</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Este ambiente de trabalho não tem nenhuma definição de gravação do ecrã: o Glimark lê o ecrã através do servidor X. Se a captura falhar, inicie sessão numa sessão X11 (e não Wayland) e volte a abrir o Glimark.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Não há ligação ao servidor X.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>A área fica fora do ecrã.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>Não é possível capturar ecrãs com uma profundidade de cor de %1.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>O servidor X recusou a imagem do ecrã (erro %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>O servidor X enviou uma imagem do ecrã incompleta.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>Não há memória suficiente para a imagem do ecrã.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>Não há nenhuma aplicação configurada para abrir imagens PNG.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>Não foi possível iniciar o programa de email.</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>Um caminho é mais longo do que o caminho de um ficheiro pode ser.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>Ponto de exclamação</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>Ponto de interrogação</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Não há nenhuma imagem na área de transferência</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>Pesquisar capturas</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>Escolha a pasta onde o sistema guarda as capturas de ecrã (normalmente, o Ambiente de trabalho).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utilizar esta pasta</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>A reconhecer o texto…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>Não foi possível reconhecer o texto</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Texto copiado para a área de transferência</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>Ligação do código QR copiada</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Conteúdo do código copiado para a área de transferência</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Não foi encontrado texto</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Não foi possível copiar para a área de transferência</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>Holofote</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>Moldura</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personalizar barra de ferramentas</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>Escolha os elementos da barra de ferramentas do editor. A disposição aplica-se a todas as janelas do editor.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Elementos disponíveis</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Adicionar →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Abrir o Glimark</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Janela inicial</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Ecrã inteiro em…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Região para a área de transferência</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Região para ficheiro</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Ecrã inteiro para a área de transferência</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Ecrã inteiro para ficheiro</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Abrir imagem…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nova a partir da área de transferência</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nova colagem…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilhada</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Desbloquear capturas afixadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fechar capturas afixadas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca do Glimark</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novidades do Glimark 2.0…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Notícias do Glimark…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>Boas-vindas e permissões…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Sair do Glimark</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesAlert</name>
    <message>
        <source>Do you want to save your annotations?</source>
        <translation>Pretende guardar as suas anotações?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>As alterações serão perdidas se não as guardar.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não guardar</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Marca de água</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Texto da marca de água</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Escolher logótipo…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>Em cima à esquerda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Em cima à direita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ao centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Em baixo à esquerda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Em baixo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Em baixo à direita</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started to open “%1”. Install or set up a default browser, or copy the address into one.</source>
        <translation>Não foi possível iniciar um navegador para abrir “%1”. Instale ou configure um navegador predefinido, ou copie o endereço para um navegador.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturar · anotar · partilhar</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>O Glimark tira capturas de uma região, de uma janela ou do ecrã inteiro, permite-lhe anotá-las e encaminha o resultado: copiado, guardado, arrastado, partilhado ou afixado. Cada captura fica num histórico local que pode pesquisar e voltar a abrir.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Principais funcionalidades</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capture uma região, uma janela ou o ecrã inteiro.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Anote com 14 ferramentas — setas, texto, formas, marcador, pixelização e muito mais.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Abra o editor automaticamente após uma captura de ecrã.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Combine capturas em colagens lado a lado ou empilhadas.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Criado pela Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sítio web</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Desenvolvido com Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp e libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca do Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>Não foi possível codificar a imagem.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>Não foi possível guardar no histórico</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Podem faltar capturas ou alterações recentes no histórico.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>Não foi possível mostrar a captura na respetiva pasta</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>Não foi possível abrir a pasta do histórico</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>Capturar</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>Selecione a área a capturar. Arraste ou utilize as teclas de seta para mover e Shift+setas para redimensionar. Prima Return para capturar ou Esc para cancelar.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Prima 1, 2 ou 3 para alternar entre região, janela e ecrã inteiro.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Prima C para copiar a cor sob o ponteiro.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Seleção pronta. Arraste as pegas ou utilize as teclas de seta para a ajustar e, em seguida, prima Return para capturar.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>Cor %1 copiada</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>Após a captura</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>Mostrar uma miniatura de acesso rápido</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>Posição da miniatura</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>Abrir o editor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar em ficheiro</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Escolha o que acontece logo a seguir a tirar uma captura de ecrã. “Guardar em ficheiro” utiliza a pasta predefinida para guardar, caso esteja definida.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>A miniatura fica num canto durante alguns segundos: arraste-a para qualquer aplicação ou utilize os respetivos botões para copiar, guardar, anotar ou afixar a captura. Enquanto esta opção estiver ativa, Anotar abre o editor.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinido</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Pasta predefinida para guardar</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Copiar automaticamente para a área de transferência após guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>Copiar para a área de transferência no tamanho real (1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>Captura de região</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>Ajustar a seleção antes de capturar</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>Depois de arrastar, a seleção mantém as pegas para que a possa redimensionar ou mover. Prima Return ou Espaço, ou faça duplo clique dentro dela, para capturar — útil para apanhar o fotograma certo de um vídeo.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>Durante a captura</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>Mostrar uma lupa ao selecionar</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>Congelar o ecrã ao selecionar</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Ocultar ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Mostra os píxeis sob o ponteiro, com a respetiva posição e cor, e o tamanho da seleção em píxeis. Prima C para copiar a cor.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>A seleção é feita sobre uma imagem fixa tirada no início da captura, pelo que os menus abertos e as dicas ficam incluídos. O temporizador faz a contagem decrescente antes de o ecrã congelar.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>Neste ambiente de trabalho, os ícones pertencem à janela do próprio ambiente de trabalho, pelo que esta definição não tem efeito aqui.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>Captura de janela</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>Incluir a sombra da janela</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fundo transparente</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>Captura a janela com a sombra e os cantos arredondados, sobre transparência em vez do ambiente de trabalho por trás. JPEG e BMP não suportam transparência, pelo que são exportados sobre branco.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Contagem decrescente antes de capturar</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Reproduzir som ao capturar</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Adiciona uma contagem decrescente antes da captura — tempo para abrir um menu ou provocar um efeito ao passar o rato. Para região e janela, a contagem começa depois de escolher a área.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>Capturas do sistema</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>Abrir o editor após uma captura do sistema</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Pasta vigiada</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Continue a utilizar a tecla de captura do próprio sistema (Print) — o Glimark vigia a pasta onde as capturas são guardadas e abre cada nova captura no editor.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valores mais baixos produzem ficheiros mais pequenos, mas com mais artefactos de compressão. 100% é sem perdas.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valores mais baixos produzem ficheiros mais pequenos, mas com mais artefactos de compressão.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>As capturas HiDPI são 2× (144 dpi) e algumas aplicações colam-nas a metade do tamanho. Ative esta opção para colar sempre no tamanho real em píxeis — com a mesma nitidez, mas a imagem fica maior no documento.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definida</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>Isto lê os ficheiros guardados, não o ecrã — tal como colar uma captura com Ctrl+Shift+N. Neste ambiente de trabalho qualquer programa pode ler o ecrã; o Glimark só verifica se uma pequena captura de teste funciona.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>O endereço de atualização não é seguro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>Não foi possível contactar o servidor de atualizações. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Não foi possível verificar as informações de atualização.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>O Glimark %1 está disponível</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Tem a versão %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de transferência</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Não foi possível procurar atualizações</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>O Glimark está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>A versão %1 é a mais recente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>Não foi possível abrir a página de transferência</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Predefinições de desenho</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Cor predefinida</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Espessura de linha predefinida</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Estilo de seta predefinido</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Predefinições de texto</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Tamanho de texto predefinido</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Predefinições das ferramentas</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>Estilo de ocultação</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>Forma do holofote</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Carimbo</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
</context>
<context>
    <name>glimark::GeneralTab</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>Reinicie o Glimark para aplicar o novo idioma.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>Mostrar na área de notificação</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Pelo menos uma opção tem de ficar ativa.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>Mostrar boas-vindas ao iniciar</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>Manter um histórico das capturas</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Manter capturas durante</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Cada captura é guardada neste computador com as respetivas anotações, para que a possa voltar a abrir a partir da janela inicial e continuar a editar. Nada sai do seu computador.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>As novas capturas não são adicionadas. As que já estão no histórico permanecem até o esvaziar.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>Capturas no histórico</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>Esvaziar histórico…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>Esvaziar o histórico não afeta as imagens e os documentos que guardou manualmente.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>Esvaziar o histórico?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>%n captura do histórico será eliminada deste computador. Esta ação não pode ser anulada.</numerusform>
            <numerusform>Todas as %n capturas do histórico serão eliminadas deste computador. Esta ação não pode ser anulada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>Esvaziar histórico</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>Eliminar do histórico</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>Não foi possível abrir a ajuda</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Não foi possível contactar %1. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Esse endereço de email não parece correto.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Primeiro, tem de aceitar a política de privacidade.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>Não foi possível concluir a subscrição. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Saiba o que aí vem</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Novas ferramentas, correções e dicas para o Glimark. Sem spam, sem conta, e pode cancelar a subscrição quando quiser.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nome@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>Aceito a política de privacidade</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Ler a política de privacidade</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Subscrever</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>O seu email vai para %1 e para mais lado nenhum. As suas capturas de ecrã nunca saem do seu computador.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Já está na lista</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Obrigado. Terá notícias nossas quando houver algo que valha a pena contar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Notícias do Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Bem-vindo ao Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>A verificar a permissão…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Pronto para capturar o seu ecrã</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>É necessária a permissão de Gravação do ecrã</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>A aguardar permissão…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permissão concedida</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Bem-vindo ao Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturar · anotar · partilhar</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>O que o Glimark faz</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capture uma região, uma janela ou o ecrã inteiro.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Anote-a com setas, texto, formas, realces e pixelização.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Arraste o resultado para qualquer aplicação, ou copie-o, guarde-o e partilhe-o.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>O Glimark fica na área de notificação — clique no respetivo ícone para aceder a todas as ações.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Tire a sua primeira captura de ecrã</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Prima %1 em qualquer lado para capturar uma região.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Arraste sobre o que pretende capturar e o editor abre-se com a captura, pronta a anotar.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Experimente já</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>Permitir a gravação do ecrã</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Conceder acesso…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>Nas definições de partilha de ecrã ou de privacidade do ambiente de trabalho, permita que o Glimark grave o ecrã.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Se já concedeu a permissão nas definições, o Glimark tem de ser reiniciado para que a alteração produza efeito.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Reabrir o Glimark</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Volte a abrir o Glimark para começar a capturar.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Sem permissão? Continue a utilizar a tecla de captura do próprio sistema (Print) e ative “Abrir o editor após uma captura do sistema” nas Definições, ou cole uma captura com Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>Neste ambiente de trabalho, a captura de ecrã não precisa de autorização. As suas capturas de ecrã nunca saem do seu computador.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Os cliques passam agora através da captura. Para desbloquear, escolha Desbloquear capturas afixadas no ícone do Glimark na área de notificação ou no menu Janela.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Captura afixada</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Abrir no editor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>Deixar passar os cliques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>Captura tirada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Afixar no ecrã</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Arraste para partilhar</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>Redimensionar imagem</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>No máximo, %1 px de lado e %2 megapíxeis no total.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
</context>
<context>
    <name>glimark::SaveOptionsAccessory</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Guardar também o documento do Glimark</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Guarda um ficheiro .glimark junto à imagem, para que o possa voltar a abrir mais tarde e continuar a editar as anotações.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valores mais baixos produzem ficheiros mais pequenos, mas com mais artefactos de compressão. 100% é sem perdas.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valores mais baixos produzem ficheiros mais pequenos, mas com mais artefactos de compressão.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Aumentar a nitidez da imagem</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Aumentar nitidez</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Outro programa está a utilizar este atalho, pelo que não funciona. Grave outro atalho.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Clique no atalho e prima uma nova combinação de teclas (tem de incluir uma tecla modificadora).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>Região e Janela abrem uma barra na parte inferior do ecrã para alternar entre região, janela e ecrã inteiro, pelo que basta um atalho.</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>Capturas recentes</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>Definições do histórico…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>As capturas ficam apenas neste computador, até as eliminar.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>As capturas ficam apenas neste computador, durante %n dia.</numerusform>
            <numerusform>As capturas ficam apenas neste computador, durante %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>Sem capturas recentes</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Tirar uma nova captura</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Capture, anote e partilhe. As suas capturas recentes vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Capture, anote e partilhe.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Sem resultados para “%1”</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Novidades do Glimark 2.0</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>Nada desapareceu e nenhum atalho mudou: alguns botões apenas mudaram de sítio.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Barra de ferramentas no topo</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Copiar, Guardar e Partilhar estão na barra de ferramentas da janela. Clique nela com o botão direito para a personalizar.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Histórico e janela inicial</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>As suas capturas ficam guardadas neste computador, para que as possa voltar a abrir e continuar a editar.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Documentos do Glimark</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Guarde com Ctrl+Shift+S como documento .glimark para manter as anotações editáveis.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Copie texto com Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Selecione uma parte do ecrã para copiar o respetivo texto ou o conteúdo de um código QR.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Acesso rápido</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Opcional: após a captura, uma miniatura aguarda num canto. Ative-a em Definições ▸ Captura.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Afixar no ecrã</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Mantenha uma captura a flutuar sobre as suas janelas, como referência.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Para onde foi a barra inferior</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Anular e Refazer</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Barra de ferramentas, à esquerda</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Copiar, Guardar e Partilhar</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Barra de ferramentas, à direita</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Arraste para partilhar</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniatura da captura, na extremidade direita da barra de ferramentas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixo</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Editar ▸ Eliminar, ou a tecla Backspace</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom e tamanho da imagem</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Barra de estado, na parte inferior (sem alterações)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>Por predefinição, o histórico guarda a imagem original de cada captura durante 30 dias, pelo que as áreas pixelizadas podem ser reveladas ao voltar a abri-la. Pode desativar esta opção em Definições ▸ Histórico.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>Captura o ecrã e anota capturas de ecrã.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Executa uma ação no Glimark em execução (iniciado primeiro, se necessário): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Imagens ou documentos do Glimark a abrir.</translation>
    </message>
</context>
</TS>
