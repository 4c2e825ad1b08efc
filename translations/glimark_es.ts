<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>No se pudo abrir la imagen</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>“%1” no existe.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>No se pudo leer “%1”.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>No se pudo actualizar la lista de documentos recientes</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>Puede que otros programas no muestren este documento como reciente. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>%Ln archivo más no se abrió: Glimark abre como máximo %L1 archivos a la vez.</numerusform>
            <numerusform>%Ln archivos más no se abrieron: Glimark abre como máximo %L1 archivos a la vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>No se pudieron abrir algunos archivos</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>“%1” y %Ln archivo más no existen.</numerusform>
            <numerusform>“%1” y %Ln archivos más no existen.</numerusform>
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
        <translation>Rellena</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>Cóncava</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>Destino desconocido “%1”: usa “editor”, “clipboard” o “file”.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Todavía no hay capturas en el historial.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark se está cerrando.</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>Área oculta</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Dibujo a mano alzada</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>sin anotaciones</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>1 anotación</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Captura de pantalla, %1 por %2 píxeles</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Texto de la anotación</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>%n anotación</numerusform>
            <numerusform>%n anotaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>Capturar región</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar ventana activa</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Capturar pantalla completa</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Repetir última región</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Copiar texto de región</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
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
        <translation>No se encontró ninguna pantalla.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>No se encontró ninguna ventana activa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>No se pudo recortar la región seleccionada.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>La ventana no está en la pantalla.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>No se pudo abrir el documento</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>No hay ninguna imagen en el portapapeles</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>Usar capturas del sistema…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Este escritorio no tiene ningún permiso de grabación de pantalla que conceder. Asegúrate de que Glimark se ejecuta en una sesión X11 (no Wayland) y de que ningún ajuste de pantalla compartida o de privacidad del escritorio lo bloquea.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>No se pudo capturar la pantalla</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Si es la primera vez que usas esta versión, asegúrate de que Glimark se ejecuta en una sesión X11 y de que los ajustes de pantalla compartida o de privacidad del escritorio le permiten leer la pantalla; después, reinicia la aplicación.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>¿No puedes capturar así? Sigue usando la tecla de captura del propio escritorio (Impr) y Glimark abrirá cada captura en el editor, o pega una captura con Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Detalle:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>Elige imágenes</translation>
    </message>
    <message>
        <source>Collage</source>
        <translation>Collage</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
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
        <translation>Morado</translation>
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
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>Grosor de línea %1 píxeles</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Grosor personalizado (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Grosor personalizado en píxeles</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Selecciona un elemento para editarlo</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Haz clic para colocar una imagen</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>Doble punta</translation>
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
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>Ancho del recorte</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>Alto del recorte</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagen…</translation>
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
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>Intensidad. Para contraseñas, usa Sólido: lo oculta todo.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Buscar ahora</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>No se pudo guardar el documento</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>No se pudo guardar el documento de Glimark junto a la imagen</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>No se pudo abrir el documento</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>Este documento procede de una versión más reciente de Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>Se ha abierto como copia, así que al guardar no se eliminará nada que esta versión no entienda. Para seguir editando el original, actualiza Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Una anotación de este documento no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Algunas anotaciones no se pudieron leer</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>El documento se ha abierto como copia, así que al guardar no se sobrescribirá el original.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>Imágenes y documentos de Glimark (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>%n anotación de este documento no se pudo leer y se ha omitido.</numerusform>
            <numerusform>%n anotaciones de este documento no se pudieron leer y se han omitido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Arrastra para compartir</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>Tamaño del documento en píxeles reales y su resolución. Las capturas HiDPI son 2× (144 dpi) y algunas aplicaciones las pegan a la mitad de tamaño: activa “Copiar al portapapeles a tamaño completo (1×)” en Ajustes ▸ Captura para pegar siempre a 1×.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagen…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1 por %2 píxeles, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Pestaña nueva</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>Nueva captura</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>Texto en vivo</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagen…</translation>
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
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto de la imagen</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>Lienzo en blanco</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nuevo collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Apilado</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizar barra de herramientas…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>Lienzo en blanco</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>No se pudo abrir la imagen</translation>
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
        <translation>Documento de Glimark (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>No se pudo compartir la imagen</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Abrir en la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Enviar por correo electrónico…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>Una imagen %1 puede medir como máximo %2 píxeles de ancho y de alto; esta mide %3 × %4 píxeles. Elige otro formato o reduce el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>No se pudo codificar la imagen como %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>No se pudo copiar al portapapeles</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>Otro programa conservó el portapapeles. Intente copiar de nuevo.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>No hay suficiente espacio en el disco para guardar “%1”. Libera espacio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>No tienes permiso para guardar “%1” en esta carpeta.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>No tienes permiso para abrir “%1”.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>No se puede guardar “%1” porque el disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>La carpeta de “%1” no existe.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>“%1” no existe.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>El nombre “%1” es demasiado largo.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>“%1” es demasiado grande para este disco.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>“%1” es demasiado grande para abrirlo.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>No se pudo guardar “%1” (%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>No se pudo leer “%1” (%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar la carpeta “%1”. Instala un gestor de archivos o abre la carpeta tú mismo.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>No se pudo preparar la imagen</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>No se pudo representar la imagen con sus anotaciones, así que no se ha exportado nada. Tu trabajo sigue abierto: inténtalo de nuevo o recorta la imagen para hacerla más pequeña.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de esquina</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>Se muestra en el lienzo y se aplica al copiar, guardar, arrastrar o compartir. La captura en sí no cambia.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Aplicar a capturas nuevas</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>Las capturas nuevas se abren con este encuadre y esta marca de agua. Desactivado de forma predeterminada, para que las capturas queden tal cual se tomaron.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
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
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Niebla</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>Este documento se creó con una versión más reciente de Glimark. Actualiza Glimark para abrirlo.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>El documento está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>El documento contiene más anotaciones de las que Glimark puede abrir (como máximo %L1 anotaciones y %L2 puntos dibujados).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>La imagen del documento es demasiado grande para abrirla (como máximo %L1 megapíxeles).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Haz clic y pulsa el nuevo atajo</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pulsa un atajo…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Ya se usa para %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>La imagen es demasiado grande para Glimark (como máximo %L1 megapíxeles y %L2 píxeles por lado).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>Las imágenes colocadas en un documento pueden ocupar como máximo %L1 MB en total.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>No se pudo colocar la imagen</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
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
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagen…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>Pulsa una letra en el lienzo para cambiar de herramienta. Los atajos con %1 del menú Herramientas siguen funcionando.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LinkToast</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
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
        <translation>Contenido del código copiado al portapapeles</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>No se pudo copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>Analizando texto…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>No hay texto en esta imagen</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>Texto en vivo no está disponible en este equipo</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Elige una imagen para tu marca de agua. Glimark guarda su propia copia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>No se pudo usar esta imagen como marca de agua</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>Nuevo lienzo en blanco</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nuevo desde el portapapeles</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Pestaña nueva</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Guardar como documento de Glimark…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Exportar como…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Salir de Glimark</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copiar texto de la imagen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>Ocultar barra de opciones</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>Mostrar barra de opciones</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>Ocultar texto en vivo</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Mostrar texto en vivo</translation>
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
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizar barra de herramientas…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Pantalla completa en…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Región al portapapeles</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Región a archivo</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Pantalla completa al portapapeles</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Pantalla completa a archivo</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>Nuevo collage — En paralelo</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>Nuevo collage — Apilado</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionar imagen…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>Enfocar…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>Recortar…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fijar en pantalla</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Ventana de inicio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Ayuda de Glimark</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novedades de Glimark 2.0…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca de Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Desbloquear capturas fijadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Cerrar capturas fijadas</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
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
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Rayas</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>No se ha podido guardar en la carpeta de guardado predeterminada</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Había demasiadas capturas esperando la carpeta, así que algunas no se guardaron para ella.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Guardadas solo en el historial: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Guardadas hasta que Glimark se vuelva a abrir, y entonces en la carpeta: %L1</translation>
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
        <translation>Salir de Glimark</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>La lista de archivos usados recientemente no es un archivo XBEL.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>La lista de archivos usados recientemente es demasiado grande para actualizarla.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>No se pudo crear la carpeta de la lista de archivos usados recientemente.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>La lista de archivos usados recientemente contiene texto dañado y se ha dejado como estaba.</translation>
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
        <translation>Formato de guardado</translation>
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
        <translation>Clásico</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>Azul fino</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>Naranja curvo</translation>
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
        <translation>Sobre fondo oscuro</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>Marco rosa</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>Marco azul fino</translation>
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
        <translation>No hay estilos guardados</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Guardar estilo actual…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Restaurar estilos predeterminados</translation>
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
        <translation>Cambiar nombre del estilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Este escritorio no tiene ningún ajuste de grabación de pantalla: Glimark lee la pantalla a través del servidor X. Si la captura falla, inicia sesión en una sesión X11 (no Wayland) y vuelve a abrir Glimark.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>No hay conexión con el servidor X.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>El área está fuera de la pantalla.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>No se pueden capturar pantallas con una profundidad de color de %1.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>El servidor X rechazó la imagen de la pantalla (error %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>El servidor X envió una imagen de la pantalla incompleta.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>No hay suficiente memoria para la imagen de la pantalla.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>No hay ninguna aplicación configurada para abrir imágenes PNG.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>No se pudo iniciar el programa de correo electrónico.</translation>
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
        <translation>Una ruta es más larga de lo que puede ser la ruta de un archivo.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>Visto bueno</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>Signo de exclamación</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>Signo de interrogación</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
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
        <translation>No hay ninguna imagen en el portapapeles</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>Buscar capturas</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>Elige la carpeta donde el sistema guarda las capturas de pantalla (normalmente el Escritorio).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconociendo texto…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>No se pudo reconocer el texto</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Texto copiado al portapapeles</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>Enlace del código QR copiado</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Contenido del código copiado al portapapeles</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>No se pudo copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>Encuadre</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personalizar barra de herramientas</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>Elige los elementos de la barra de herramientas del editor. La disposición se aplica a todas las ventanas del editor.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Elementos disponibles</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Añadir →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predeterminados</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Abrir Glimark</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Ventana de inicio</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Pantalla completa en…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Región al portapapeles</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Región a archivo</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Pantalla completa al portapapeles</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Pantalla completa a archivo</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>Temporizador de captura</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nuevo desde el portapapeles</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nuevo collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Apilado</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Desbloquear capturas fijadas</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Cerrar capturas fijadas</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca de Glimark</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novedades de Glimark 2.0…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Noticias de Glimark…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>Bienvenida y permisos…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Salir de Glimark</translation>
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
        <translation>¿Quieres guardar tus anotaciones?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Si no los guardas, perderás los cambios.</translation>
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
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Texto de la marca de agua</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Elegir logotipo…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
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
        <translation>No se pudo iniciar ningún navegador web para abrir “%1”. Instala o configura un navegador predeterminado, o copia la dirección en uno.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Captura · anota · comparte</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimark toma capturas de pantalla de una región, una ventana o la pantalla entera, te permite hacer anotaciones en ellas y entrega el resultado: copiado, guardado, arrastrado, compartido o fijado. Cada captura se queda en un historial local que puedes buscar y volver a abrir.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Funciones principales</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Captura una región, una ventana o la pantalla completa.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Haz anotaciones con 14 herramientas: flechas, texto, formas, resaltador, pixelado y más.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Abre el editor automáticamente después de una captura de pantalla.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Combina capturas en collages en paralelo o apilados.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Creado por Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Desarrollado con Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp y libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Acerca de Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>No se pudo guardar en el historial</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Es posible que falten capturas o cambios recientes en el historial.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>No se pudo mostrar la captura en su carpeta</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>No se pudo abrir la carpeta del historial</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla</translation>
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
        <translation>Selecciona el área que quieres capturar. Arrastra, o usa las teclas de flecha para moverla y Shift+flechas para cambiar su tamaño. Pulsa Intro para capturar y Esc para cancelar.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Pulsa 1, 2 o 3 para cambiar entre región, ventana y pantalla completa.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Pulsa C para copiar el color que hay bajo el puntero.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Selección lista. Arrastra los tiradores o usa las teclas de flecha para ajustarla y, después, pulsa Intro para capturar.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>Color %1 copiado</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>Después de capturar</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>Mostrar una miniatura de acceso rápido</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>Posición de la miniatura</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>Abrir el editor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Elige qué ocurre justo después de tomar una captura de pantalla. “Guardar en archivo” usa tu carpeta de guardado predeterminada si está definida.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>La miniatura espera unos segundos en una esquina: arrástrala a cualquier aplicación o usa sus botones para copiar, guardar, anotar o fijar la captura. Mientras está activada, Anotar abre el editor.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predeterminado</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Carpeta de guardado predeterminada</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Copiar automáticamente al portapapeles al guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>Copiar al portapapeles a tamaño completo (1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>Captura de región</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>Ajustar la selección antes de capturar</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>Después de arrastrar, la selección conserva sus tiradores para que puedas cambiar su tamaño o moverla. Pulsa Intro o Espacio, o haz doble clic dentro de ella, para capturar: muy útil para atrapar el fotograma justo de un vídeo.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>Durante la captura</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>Mostrar una lupa al seleccionar</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>Congelar la pantalla al seleccionar</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Ocultar iconos del escritorio</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Muestra los píxeles bajo el puntero con su posición y su color, y el tamaño de la selección en píxeles. Pulsa C para copiar el color.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>Seleccionas sobre una imagen fija tomada al empezar la captura, así que los menús abiertos y las descripciones emergentes salen en la captura. El temporizador cuenta hacia atrás antes de que la pantalla se congele.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>En este escritorio, los iconos pertenecen a la propia ventana del escritorio, así que este ajuste no tiene efecto aquí.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>Captura de ventana</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>Incluir la sombra de la ventana</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>Captura la ventana con su sombra y sus esquinas redondeadas, sobre transparencia en lugar del escritorio que hay detrás. JPEG y BMP no admiten transparencia, así que se exportan sobre blanco.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Cuenta atrás antes de capturar</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Reproducir un sonido al capturar</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Añade una cuenta atrás antes de la captura: tiempo para abrir un menú o provocar un efecto al pasar el puntero. En región y ventana, la cuenta atrás empieza después de elegir el área.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>Capturas del sistema</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>Abrir el editor tras una captura del sistema</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Carpeta vigilada</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Sigue usando la tecla de captura del propio escritorio (Impr): Glimark vigila la carpeta donde se guardan las capturas y abre cada nueva en el editor.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminada del sistema</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Los valores más bajos producen archivos más pequeños, pero con más defectos de compresión. El 100 % es sin pérdida.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Los valores más bajos producen archivos más pequeños, pero con más defectos de compresión.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>Las capturas HiDPI son 2× (144 dpi) y algunas aplicaciones las pegan a la mitad de tamaño. Actívalo para pegar siempre al tamaño completo en píxeles: igual de nítidas, pero la imagen aparece más grande en el documento.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>Esto lee los archivos guardados, no la pantalla, igual que pegar una captura con Ctrl+Shift+N. En este escritorio cualquier programa puede leer la pantalla; Glimark solo comprueba que funciona una pequeña captura de prueba.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>La dirección de actualización no es segura.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>No se pudo verificar la información de la actualización.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1 está disponible</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Tienes la versión %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>No se pudo buscar actualizaciones</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimark está actualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>No se pudo abrir la página de descarga</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Dibujo predeterminado</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Color predeterminado</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Grosor de línea predeterminado</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Estilo de flecha predeterminado</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Texto predeterminado</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Tamaño de texto predeterminado</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Herramientas predeterminadas</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>Estilo de ocultación</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>Forma del foco</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>Reinicia Glimark para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>Mostrar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Al menos una opción debe seguir activada.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>Mostrar la bienvenida al iniciar</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>Guardar un historial de capturas</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Conservar capturas durante</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Cada captura se guarda en este equipo con sus anotaciones, para que puedas volver a abrirla desde la ventana de inicio y seguir editándola. Nada sale de tu equipo.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>No se añaden capturas nuevas. Las que ya están en el historial se quedan hasta que lo vacíes.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>Capturas en el historial</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>Vaciar historial…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>Vaciar el historial no afecta a las imágenes ni a los documentos que hayas guardado tú.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>¿Vaciar el historial?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>Se eliminará de este equipo %n captura del historial. Esto no se puede deshacer.</numerusform>
            <numerusform>Se eliminarán de este equipo las %n capturas del historial. Esto no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>Vaciar historial</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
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
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>Eliminar del historial</translation>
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
        <translation>No se pudo abrir la ayuda</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>No se pudo conectar con %1. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Esa dirección de correo electrónico no parece correcta.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Primero tienes que aceptar la política de privacidad.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>No se pudo completar la suscripción. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Entérate de lo que viene</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Herramientas nuevas, correcciones y consejos para Glimark. Sin spam, sin cuenta, y puedes darte de baja cuando quieras.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nombre@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>Acepto la política de privacidad</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Leer la política de privacidad</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>Tu correo electrónico va a %1 y a ningún otro sitio. Tus capturas de pantalla nunca salen de tu equipo.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Ya estás en la lista</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Gracias. Te escribiremos cuando haya algo que merezca la pena contar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Noticias de Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Te damos la bienvenida a Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>Comprobando el permiso…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Todo listo para capturar tu pantalla</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>Se necesita el permiso de grabación de pantalla</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>Esperando el permiso…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permiso concedido</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Te damos la bienvenida a Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Captura · anota · comparte</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Qué hace Glimark</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Captura una región, una ventana o la pantalla completa.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Añádele anotaciones con flechas, texto, formas, resaltados y pixelado.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Arrastra el resultado a cualquier aplicación, o cópialo, guárdalo y compártelo.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimark vive en la bandeja del sistema: haz clic en su icono para acceder a todas las acciones.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Toma tu primera captura de pantalla</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Pulsa %1 en cualquier lugar para capturar una región.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Arrastra sobre lo que quieras capturar y el editor se abrirá con ello, listo para anotar.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Pruébalo ahora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>Permitir la grabación de pantalla</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Conceder acceso…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>En los ajustes de pantalla compartida o de privacidad del escritorio, permite que Glimark grabe la pantalla.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Si ya lo has concedido en los ajustes, Glimark necesita reiniciarse para que el cambio surta efecto.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Volver a abrir Glimark</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Vuelve a abrir Glimark para empezar a capturar.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>¿Sin permiso? Sigue usando la tecla de captura del propio escritorio (Impr) y activa “Abrir el editor tras una captura del sistema” en Ajustes, o pega una captura con Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>En este escritorio, capturar la pantalla no necesita ningún permiso. Tus capturas de pantalla nunca salen de tu equipo.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Ahora los clics pasan a través. Para desbloquear, elige Desbloquear capturas fijadas en el icono de Glimark de la bandeja del sistema o en el menú Ventana.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Captura fijada</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>Dejar pasar los clics</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>Captura realizada</translation>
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
        <translation>Fijar en pantalla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Arrastra para compartir</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>Redimensionar imagen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>Como máximo %1 px por lado y %2 megapíxeles en total.</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Guardar también el documento de Glimark</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Guarda un archivo .glimark junto a la imagen, para que puedas volver a abrirlo más tarde y seguir editando las anotaciones.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Los valores más bajos producen archivos más pequeños, pero con más defectos de compresión. El 100 % es sin pérdida.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Los valores más bajos producen archivos más pequeños, pero con más defectos de compresión.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Enfocar imagen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Otro programa está usando este atajo, así que no funciona. Graba uno distinto.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Haz clic en el atajo y pulsa una nueva combinación de teclas (debe incluir un modificador).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>Región y Ventana abren una barra en la parte inferior de la pantalla para cambiar entre región, ventana y pantalla completa, así que basta con un atajo.</translation>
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
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>Capturas recientes</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>Ajustes del historial…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>Las capturas se guardan solo en este equipo, hasta que las elimines.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>Las capturas se guardan solo en este equipo, durante %n día.</numerusform>
            <numerusform>Las capturas se guardan solo en este equipo, durante %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>No hay capturas recientes</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Empezar una captura nueva</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Captura, anota y comparte. Tus capturas recientes aparecerán aquí.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Captura, anota y comparte.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para “%1”</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Novedades de Glimark 2.0</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>No ha desaparecido nada y ningún atajo ha cambiado: solo se han movido algunos botones.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Barra de herramientas arriba</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Copiar, Guardar y Compartir están en la barra de herramientas de la ventana. Haz clic derecho en ella para personalizarla.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Historial y ventana de inicio</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>Tus capturas se guardan en este equipo, para que puedas volver a abrirlas y seguir editándolas.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Documentos de Glimark</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Guarda con Ctrl+Shift+S como documento .glimark para que las anotaciones sigan siendo editables.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Copiar texto con Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Selecciona una parte de la pantalla para copiar su texto o lo que dice un código QR.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Opcional: una miniatura espera en una esquina después de capturar. Actívalo en Ajustes ▸ Captura.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Fijar en la pantalla</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Mantén una captura flotando sobre tus ventanas como referencia.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Adónde fue la barra inferior</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Deshacer y Rehacer</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Barra de herramientas, a la izquierda</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Copiar, Guardar y Compartir</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Barra de herramientas, a la derecha</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Arrastra para compartir</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniatura de la captura, en el extremo derecho de la barra de herramientas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Editar ▸ Eliminar, o la tecla Retroceso</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom y tamaño de la imagen</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Barra de estado, abajo (sin cambios)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>De forma predeterminada, el historial conserva la imagen original de cada captura durante 30 días, así que las zonas pixeladas pueden descubrirse al volver a abrirla. Puedes desactivarlo en Ajustes ▸ Historial.</translation>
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
        <translation>Captura la pantalla y añade anotaciones a las capturas.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Ejecuta una acción en la instancia de Glimark en marcha (se inicia antes si hace falta): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Imágenes o documentos de Glimark que abrir.</translation>
    </message>
</context>
</TS>
