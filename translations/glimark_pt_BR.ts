<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Outros programas podem não listar este documento como recente. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>Mais %Ln arquivo não foi aberto: o Glimark abre no máximo %L1 arquivos por vez.</numerusform>
            <numerusform>Mais %Ln arquivos não foram abertos: o Glimark abre no máximo %L1 arquivos por vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>Não foi possível abrir alguns arquivos</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>“%1” e mais %Ln arquivo não existem.</numerusform>
            <numerusform>“%1” e mais %Ln arquivos não existem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>Afilada</translation>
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
        <translation>Destino desconhecido “%1”: use “editor”, “clipboard” ou “file”.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Ainda não há capturas no histórico.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>O Glimark está sendo encerrado.</translation>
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
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>nenhuma anotação</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>1 anotação</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Captura de tela, %1 por %2 pixels</translation>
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
        <translation>Capturar tela inteira</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Recapturar última região</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Copiar texto de uma região</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela inteira</translation>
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
        <translation>Nenhuma tela foi encontrada.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>Nenhuma janela ativa foi encontrada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>Não foi possível recortar a região selecionada.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>A janela não está na tela.</translation>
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
        <translation>Nenhuma imagem na área de transferência</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>Usar capturas do sistema…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Este ambiente gráfico não tem uma permissão de gravação de tela para conceder. Verifique se o Glimark está sendo executado em uma sessão X11 (não Wayland) e se nenhuma configuração de compartilhamento de tela ou de privacidade do ambiente o está bloqueando.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>Não foi possível capturar a tela</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Se esta é a primeira vez com esta versão, verifique se o Glimark está sendo executado em uma sessão X11 e se as configurações de compartilhamento de tela ou de privacidade do ambiente permitem que ele leia a tela. Depois, reinicie o aplicativo.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Não consegue capturar assim? Continue usando a tecla de captura do próprio sistema (Print) e o Glimark abrirá cada captura no editor, ou cole uma captura com Ctrl+Shift+N.</translation>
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
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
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
        <translation>Verde-azulado</translation>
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
        <translation>Rosa</translation>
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
        <translation>Espessura da linha: %1 pixels</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Espessura personalizada (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Espessura personalizada em pixels</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Selecione um item para editá-lo</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Clique para posicionar uma imagem</translation>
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
        <translation>Intensidade. Para senhas, use Sólido: ele oculta tudo.</translation>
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
        <translation>Fonte</translation>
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
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Verificar agora</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>Não foi possível salvar o documento</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>Não foi possível salvar o documento do Glimark ao lado da imagem</translation>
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
        <translation>Este documento vem de uma versão mais recente do Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>Ele foi aberto como cópia, então salvar não removerá nada que esta versão não entenda. Para continuar editando o original, atualize o Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Uma anotação deste documento não pôde ser lida e foi deixada de fora.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Algumas anotações não puderam ser lidas</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>O documento foi aberto como cópia, então salvar não substituirá o original.</translation>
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
            <numerusform>%n anotação deste documento não pôde ser lida e foi deixada de fora.</numerusform>
            <numerusform>%n anotações deste documento não puderam ser lidas e foram deixadas de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Arraste para compartilhar</translation>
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
        <translation>Tamanho do documento em pixels reais e sua resolução. Capturas HiDPI são 2× (144 dpi) e alguns aplicativos as colam com metade do tamanho — ative “Copiar para a área de transferência em tamanho real” em Configurações ▸ Captura para sempre colar em 1×.</translation>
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
        <translation>%1 por %2 pixels, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Nova aba</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Excluir seleção</translation>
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
        <translation>Texto ao vivo</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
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
        <translation>Salvar como documento</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Documento do Glimark (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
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
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>Não foi possível compartilhar a imagem</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Abrir no aplicativo padrão</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Enviar por e-mail…</translation>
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
        <translation>Uma imagem %1 pode ter no máximo %2 pixels de largura e de altura; esta tem %3 × %4 pixels. Escolha outro formato ou diminua a imagem.</translation>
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
        <translation>Não há espaço suficiente no disco para salvar “%1”. Libere algum espaço e tente novamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>Você não tem permissão para salvar “%1” nesta pasta.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>Você não tem permissão para abrir “%1”.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>Não é possível salvar “%1” porque o disco é somente leitura.</translation>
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
        <translation>O nome “%1” é longo demais.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>“%1” é grande demais para este disco.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>“%1” é grande demais para ser aberto.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>Não foi possível salvar “%1” (%2).</translation>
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
        <translation>Não foi possível iniciar um gerenciador de arquivos para mostrar a pasta “%1”. Instale um gerenciador de arquivos ou abra a pasta você mesmo.</translation>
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
        <translation>Não foi possível renderizar a imagem com as anotações, então nada foi exportado. Seu trabalho continua aberto — tente novamente ou recorte a imagem para deixá-la menor.</translation>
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
        <translation>Aparece no editor e é aplicada quando você copia, salva, arrasta ou compartilha. A captura em si não é alterada.</translation>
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
        <translation>Marca d&apos;água</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Aplicar a novas capturas</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>Novas capturas abrem com esta moldura e esta marca d&apos;água. Fica desativado por padrão, para que as capturas permaneçam exatamente como foram feitas.</translation>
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
        <translation>Este documento foi criado com uma versão mais recente do Glimark. Atualize o Glimark para abri-lo.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>O documento está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>O documento contém mais anotações do que o Glimark consegue abrir (no máximo %L1 anotações e %L2 pontos desenhados).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>A imagem do documento é grande demais para ser aberta (no máximo %L1 megapixels).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Clique e pressione o novo atalho</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pressione o atalho…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Já usado por %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>A imagem é grande demais para o Glimark (no máximo %L1 megapixels e %L2 pixels por lado).</translation>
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
        <translation>As imagens inseridas em um documento podem ocupar no máximo %L1 MB no total.</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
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
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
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
        <translation>Pressione uma letra na tela de edição para trocar de ferramenta. Os atalhos com %1 do menu Ferramentas continuam funcionando.</translation>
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
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Não foi possível abrir o link</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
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
        <translation>Não foi possível abrir o link</translation>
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
        <translation>Analisando texto…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Nenhum texto nesta imagem</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>O Texto ao vivo não está disponível neste computador</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Escolha uma imagem para sua marca d&apos;água. O Glimark guarda uma cópia própria.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>Não foi possível usar esta imagem como marca d&apos;água</translation>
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
        <translation>Verificar atualizações…</translation>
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
        <translation>&amp;Arquivo</translation>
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
        <translation>Nova aba</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Salvar como documento do Glimark…</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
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
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto da imagem</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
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
        <translation>Ocultar Texto ao vivo</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Mostrar Texto ao vivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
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
        <translation>Tela inteira em…</translation>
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
        <translation>Região para arquivo</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Tela inteira para a área de transferência</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Tela inteira para arquivo</translation>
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
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Espelhar verticalmente</translation>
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
        <translation>Fixar na tela</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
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
        <translation>Sobre o Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Desbloquear capturas fixadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fechar capturas fixadas</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar Janela</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar Tudo</translation>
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
        <translation>Monitor</translation>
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
        <translation>Listras</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>Não foi possível salvar na pasta padrão de salvamento</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Havia capturas demais esperando pela pasta, então algumas não foram guardadas para ela.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Guardadas apenas no histórico: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Guardadas até o Glimark ser aberto novamente, e então salvas na pasta: %L1</translation>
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
        <translation>A lista de arquivos usados recentemente não é um arquivo XBEL.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>A lista de arquivos usados recentemente é grande demais para ser atualizada.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>Não foi possível criar a pasta da lista de arquivos usados recentemente.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>A lista de arquivos usados recentemente contém texto danificado e foi mantida como estava.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formato ao salvar</translation>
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
        <translation>Nenhum estilo salvo</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Salvar estilo atual…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Restaurar estilos padrão</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>Salvar estilo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>Renomear estilo</translation>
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
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Este ambiente gráfico não tem uma configuração de gravação de tela: o Glimark lê a tela por meio do servidor X. Se a captura falhar, entre em uma sessão X11 (não Wayland) e abra o Glimark novamente.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Não há conexão com o servidor X.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>A área está fora da tela.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>Não é possível capturar telas com profundidade de cor %1.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>O servidor X recusou a imagem da tela (erro %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>O servidor X enviou uma imagem da tela incompleta.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>Não há memória suficiente para a imagem da tela.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>Nenhum aplicativo está configurado para abrir imagens PNG.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>Não foi possível iniciar o programa de e-mail.</translation>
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
        <translation>Um caminho é mais longo do que o caminho de um arquivo pode ser.</translation>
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
        <translation>Nenhuma imagem na área de transferência</translation>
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
        <translation>Escolha a pasta onde o sistema salva as capturas de tela (geralmente a Área de trabalho).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconhecendo texto…</translation>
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
        <translation>Link do código QR copiado</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Conteúdo do código copiado para a área de transferência</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nenhum texto encontrado</translation>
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
        <translation>Adesivo</translation>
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
        <translation>Escolha os itens da barra de ferramentas do editor. A disposição vale para todas as janelas do editor.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Itens disponíveis</translation>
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
        <translation>Restaurar padrões</translation>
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
        <translation>Tela inteira em…</translation>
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
        <translation>Região para arquivo</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Tela inteira para a área de transferência</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Tela inteira para arquivo</translation>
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
        <translation>Desbloquear capturas fixadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fechar capturas fixadas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Sobre o Glimark</translation>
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
        <translation>Deseja salvar suas anotações?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Suas alterações serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Marca d&apos;água</translation>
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
        <translation>Texto da marca d&apos;água</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Escolher logotipo…</translation>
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
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Embaixo à esquerda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Embaixo à direita</translation>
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
        <translation>Não foi possível iniciar um navegador para abrir “%1”. Instale ou configure um navegador padrão, ou copie o endereço em um navegador.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturar · anotar · compartilhar</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>O Glimark faz capturas de uma região, de uma janela ou da tela inteira, permite que você as marque e entrega o resultado: copiado, salvo, arrastado, compartilhado ou fixado. Cada captura fica em um histórico local que você pode pesquisar e reabrir.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Principais recursos</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capture uma região, uma janela ou a tela inteira.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Anote com 14 ferramentas — setas, texto, formas, marca-texto, pixelização e mais.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Abra o editor automaticamente após uma captura de tela.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Combine capturas em colagens lado a lado ou empilhadas.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Feito pela Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Criado com Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp e libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Sobre o Glimark</translation>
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
        <translation>Não foi possível salvar no histórico</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Capturas ou alterações recentes podem estar faltando no histórico.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>Não foi possível mostrar a captura na pasta</translation>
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
        <translation>Tela inteira</translation>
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
        <translation>Selecione a área a capturar. Arraste ou use as setas do teclado para mover e Shift+setas para redimensionar. Pressione Return para capturar ou Esc para cancelar.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Pressione 1, 2 ou 3 para alternar entre região, janela e tela inteira.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Pressione C para copiar a cor sob o ponteiro.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Seleção pronta. Arraste as alças ou use as setas do teclado para ajustá-la e depois pressione Return para capturar.</translation>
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
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Escolha o que acontece logo depois de você fazer uma captura de tela. “Salvar em arquivo” usa sua pasta padrão de salvamento, quando definida.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>A miniatura fica em um canto por alguns segundos: arraste-a para qualquer aplicativo ou use os botões dela para copiar, salvar, anotar ou fixar a captura. Enquanto ela estiver ativada, Anotar abre o editor.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato padrão</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Pasta padrão de salvamento</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Copiar automaticamente para a área de transferência após salvar</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>Copiar para a área de transferência em tamanho real (1×)</translation>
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
        <translation>Depois de arrastar, a seleção mantém as alças para que você possa redimensioná-la ou movê-la. Pressione Return ou Espaço, ou clique duas vezes dentro dela, para capturar — útil para pegar o quadro certo de um vídeo.</translation>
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
        <translation>Congelar a tela ao selecionar</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Ocultar ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Mostra os pixels sob o ponteiro, com a posição e a cor, e o tamanho da seleção em pixels. Pressione C para copiar a cor.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>Você seleciona sobre uma imagem estática tirada quando a captura começa, então menus abertos e dicas continuam na imagem. O temporizador faz a contagem regressiva antes de a tela congelar.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>Neste ambiente gráfico, os ícones pertencem à janela da própria área de trabalho, então esta configuração não tem efeito aqui.</translation>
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
        <translation>Captura a janela com a sombra e os cantos arredondados, sobre transparência em vez da área de trabalho atrás dela. JPEG e BMP não têm transparência, então são exportados sobre branco.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Contagem regressiva antes da captura</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Tocar som ao capturar</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Adiciona uma contagem regressiva antes da captura — tempo para abrir um menu ou acionar um efeito de passar o mouse. Para região e janela, a contagem começa depois que você escolhe a área.</translation>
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
        <translation>Pasta monitorada</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Continue usando a tecla de captura do próprio sistema (Print) — o Glimark monitora a pasta onde as capturas são salvas e abre cada nova captura no editor.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valores menores geram arquivos menores, mas com mais artefatos de compressão. 100% é sem perdas.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valores menores geram arquivos menores, mas com mais artefatos de compressão.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>Capturas HiDPI são 2× (144 dpi) e alguns aplicativos as colam com metade do tamanho. Ative esta opção para sempre colar no tamanho real em pixels — com a mesma nitidez, mas a imagem fica maior no documento.</translation>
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
        <translation>Isso lê os arquivos salvos, não a tela — assim como colar uma captura com Ctrl+Shift+N. Nesta área de trabalho qualquer programa pode ler a tela; o Glimark só verifica se uma pequena captura de teste funciona.</translation>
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
        <translation>Não foi possível acessar o servidor de atualizações. Verifique sua conexão e tente novamente.</translation>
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
        <translation>Você tem a versão %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Não foi possível verificar atualizações</translation>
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
        <translation>Não foi possível abrir a página de download</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Padrões de desenho</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Cor padrão</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Espessura padrão da linha</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Estilo padrão de seta</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Padrões de texto</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Tamanho padrão do texto</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Padrões das ferramentas</translation>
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
        <translation>Aparência</translation>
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
        <translation>Mostrar na bandeja do sistema</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Pelo menos uma opção precisa continuar ativada.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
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
        <translation>Manter um histórico de capturas</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Manter capturas por</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Cada captura é salva neste computador com as anotações, para que você possa reabri-la na janela inicial e continuar editando. Nada sai do seu computador.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>Novas capturas não são adicionadas. As que já estão no histórico permanecem até você esvaziá-lo.</translation>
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
        <translation>Esvaziar o histórico não afeta as imagens e os documentos que você mesmo salvou.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>Esvaziar o histórico?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>%n captura do histórico será excluída deste computador. Isso não pode ser desfeito.</numerusform>
            <numerusform>Todas as %n capturas do histórico serão excluídas deste computador. Isso não pode ser desfeito.</numerusform>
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
        <translation>Excluir do histórico</translation>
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
        <translation>Não foi possível acessar %1. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Esse endereço de e-mail não parece correto.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Você precisa aceitar a política de privacidade primeiro.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>Não foi possível concluir a inscrição. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Saiba o que vem por aí</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Novas ferramentas, correções e dicas para o Glimark. Sem spam, sem conta, e você pode cancelar a inscrição quando quiser.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nome@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>Seu e-mail vai para %1 e para nenhum outro lugar. Suas capturas de tela nunca saem do seu computador.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Você está na lista</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Obrigado. Você terá notícias nossas quando houver algo que valha a pena contar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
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
        <translation>Boas-vindas ao Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>Verificando permissão…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Pronto para capturar sua tela</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>É necessária a permissão de Gravação de tela</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>Aguardando permissão…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permissão concedida</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Boas-vindas ao Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturar · anotar · compartilhar</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>O que o Glimark faz</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capture uma região, uma janela ou a tela inteira.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Anote com setas, texto, formas, realces e pixelização.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Arraste o resultado para qualquer aplicativo ou copie, salve e compartilhe.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>O Glimark fica na bandeja do sistema — clique no ícone dele para ver todas as ações.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Faça sua primeira captura de tela</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Pressione %1 em qualquer lugar para capturar uma região.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Arraste sobre o que você quer capturar e o editor abrirá com a captura, pronta para anotar.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Experimente agora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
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
        <translation>Permitir gravação de tela</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Conceder acesso…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>Nas configurações de compartilhamento de tela ou de privacidade do ambiente gráfico, permita que o Glimark grave a tela.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Se você já concedeu a permissão nas configurações, o Glimark precisa ser reiniciado para que a alteração tenha efeito.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Reabrir o Glimark</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Reabra o Glimark para começar a capturar.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Sem permissão? Continue usando a tecla de captura do próprio sistema (Print) e ative “Abrir o editor após uma captura do sistema” em Configurações, ou cole uma captura com Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>Neste desktop, a captura de tela não precisa de permissão. Suas capturas de tela nunca saem do seu computador.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Agora os cliques atravessam a captura. Para desbloquear, escolha Desbloquear capturas fixadas no ícone do Glimark na bandeja do sistema ou no menu Janela.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Captura fixada</translation>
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
        <translation>Salvar…</translation>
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
        <translation>Deixar os cliques passarem</translation>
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
        <translation>Configurações</translation>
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
        <translation>Captura feita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Fixar na tela</translation>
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
        <translation>Arraste para compartilhar</translation>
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
        <translation>No máximo %1 px por lado e %2 megapixels no total.</translation>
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
        <translation>Salvar também o documento do Glimark</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Salva um arquivo .glimark ao lado da imagem, para que você possa reabri-lo depois e continuar editando as anotações.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valores menores geram arquivos menores, mas com mais artefatos de compressão. 100% é sem perdas.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valores menores geram arquivos menores, mas com mais artefatos de compressão.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Aumentar nitidez da imagem</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Outro programa está usando este atalho, por isso ele não funciona. Grave um atalho diferente.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Clique no atalho e pressione uma nova combinação de teclas (deve incluir um modificador).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>Região e Janela abrem uma barra na parte inferior da tela para alternar entre região, janela e tela inteira, então um atalho basta.</translation>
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
        <translation>Configurações do histórico…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>As capturas ficam somente neste computador, até você excluí-las.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>As capturas ficam somente neste computador, por %n dia.</numerusform>
            <numerusform>As capturas ficam somente neste computador, por %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>Nenhuma captura recente</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Fazer uma nova captura</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Capture, marque e compartilhe. Suas capturas recentes aparecerão aqui.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Capture, marque e compartilhe.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nenhum resultado para “%1”</translation>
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
        <translation>Nada sumiu e nenhum atalho mudou: alguns botões apenas mudaram de lugar.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Barra de ferramentas no topo</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Copiar, Salvar e Compartilhar estão na barra de ferramentas da janela. Clique nela com o botão direito para personalizá-la.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Histórico e janela inicial</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>Suas capturas ficam guardadas neste computador, para que você possa reabri-las e continuar editando.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Documentos do Glimark</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Salve com Ctrl+Shift+S como documento .glimark para manter as anotações editáveis.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Copie texto com Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Selecione uma parte da tela para copiar o texto dela ou o conteúdo de um código QR.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Acesso rápido</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Opcional: uma miniatura aguarda em um canto após a captura. Ative-a em Configurações ▸ Captura.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Fixar na tela</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Mantenha uma captura flutuando sobre as suas janelas como referência.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Para onde foi a barra inferior</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Desfazer e Refazer</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Barra de ferramentas, à esquerda</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Copiar, Salvar e Compartilhar</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Barra de ferramentas, à direita</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Arraste para compartilhar</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniatura da captura, na ponta direita da barra de ferramentas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Editar ▸ Excluir, ou a tecla Backspace</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom e tamanho da imagem</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Barra de status, na parte inferior (sem alteração)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>Por padrão, o histórico guarda a imagem original de cada captura por 30 dias, então áreas pixelizadas podem ser reveladas ao reabri-la. Você pode desativar isso em Configurações ▸ Histórico.</translation>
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
        <translation>Captura a tela e faz anotações em capturas de tela.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Executa uma ação no Glimark em execução (que é iniciado antes, se necessário): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Imagens ou documentos do Glimark a abrir.</translation>
    </message>
</context>
</TS>
