<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Impossibile aprire l&apos;immagine</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>“%1” non esiste.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>Impossibile leggere “%1”.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>Impossibile aggiornare l&apos;elenco dei documenti recenti</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>Altri programmi potrebbero non elencare questo documento tra i recenti. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>%Ln altro file non è stato aperto: Glimark apre al massimo %L1 file alla volta.</numerusform>
            <numerusform>%Ln altri file non sono stati aperti: Glimark apre al massimo %L1 file alla volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>Non è stato possibile aprire alcuni file</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>“%1” e %Ln altro file non esistono.</numerusform>
            <numerusform>“%1” e altri %Ln file non esistono.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>Affusolata</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>Piena</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>Aperta</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>Concava</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>Destinazione sconosciuta “%1”: usa “editor”, “clipboard” o “file”.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Non ci sono ancora catture nella cronologia.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark sta per chiudersi.</translation>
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
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenziazione</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>Area offuscata</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Disegno a mano libera</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>nessuna annotazione</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>1 annotazione</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Schermata, %1 per %2 pixel</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Testo dell&apos;annotazione</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>%n annotazione</numerusform>
            <numerusform>%n annotazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>Cattura area</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Cattura finestra attiva</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Cattura schermo intero</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Ripeti ultima area</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Copia testo da area</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Esc per annullare</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>Nessuno schermo trovato.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>Nessuna finestra attiva trovata.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>Impossibile ritagliare l&apos;area selezionata.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>La finestra non è sullo schermo.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>Impossibile aprire il documento</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Nessuna immagine negli appunti</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Immagine incollata</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>Usa schermate di sistema…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Questo desktop non ha alcun permesso di registrazione dello schermo da concedere. Assicurati che Glimark sia in esecuzione in una sessione X11 (non Wayland) e che nessuna impostazione di condivisione dello schermo o di privacy del desktop lo blocchi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>Impossibile catturare lo schermo</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Se è la prima volta con questa versione, assicurati che Glimark sia in esecuzione in una sessione X11 e che le impostazioni di condivisione dello schermo o di privacy del desktop gli permettano di leggere lo schermo, poi riavvia l&apos;app.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Non riesci a catturare in questo modo? Continua a usare il tasto per le schermate del desktop (Stamp) e Glimark aprirà ogni schermata nell&apos;editor, oppure incolla una schermata con Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Dettagli:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>Scegli le immagini</translation>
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
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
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
        <translation>Colori</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>Spessore linea %1 pixel</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Spessore personalizzato (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Spessore personalizzato in pixel</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Seleziona un elemento per modificarlo</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Fai clic per posizionare un&apos;immagine</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>Doppia punta</translation>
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
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>Larghezza ritaglio</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>Altezza ritaglio</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Oscuramento</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>Intensità. Per le password usa Tinta unita: nasconde tutto.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Controlla ora</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>Impossibile salvare il documento</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>Impossibile salvare il documento Glimark accanto all&apos;immagine</translation>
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
        <translation>Impossibile aprire il documento</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>Questo documento proviene da una versione più recente di Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>È stato aperto come copia, quindi salvando non verrà rimosso nulla che questa versione non comprende. Per continuare a modificare l&apos;originale, aggiorna Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Un&apos;annotazione di questo documento non è stata letta ed è stata omessa.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Alcune annotazioni non sono state lette</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>Il documento è stato aperto come copia, quindi salvando non verrà sovrascritto l&apos;originale.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>Immagini e documenti Glimark (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>%n annotazione di questo documento non è stata letta ed è stata omessa.</numerusform>
            <numerusform>%n annotazioni di questo documento non sono state lette e sono state omesse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Trascina per condividere</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Livello di zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>Dimensioni del documento in pixel reali e relativa risoluzione. Le catture HiDPI sono 2× (144 dpi) e alcune app le incollano a metà dimensione: attiva “Copia negli appunti a dimensione piena (1×)” in Impostazioni ▸ Cattura per incollare sempre a 1×.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1 per %2 pixel, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Nuova scheda</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>Nuova cattura</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>Testo live</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copia testo dall&apos;immagine</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Apri immagine…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>Tela vuota</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nuovo collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Affiancate</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Impilate</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizza barra degli strumenti…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>Tela vuota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Impossibile aprire l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>Salva come documento</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Documento Glimark (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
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
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>Impossibile condividere l&apos;immagine</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Apri con l&apos;applicazione predefinita</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Invia per email…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>Un&apos;immagine %1 può misurare al massimo %2 pixel in larghezza e in altezza; questa misura %3 × %4 pixel. Scegli un altro formato o rimpicciolisci l&apos;immagine.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>Impossibile codificare l&apos;immagine come %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossibile copiare negli appunti</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>Un altro programma ha mantenuto gli appunti. Riprova a copiare.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>Spazio su disco insufficiente per salvare “%1”. Libera un po&apos; di spazio e riprova.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>Non hai il permesso di salvare “%1” in questa cartella.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>Non hai il permesso di aprire “%1”.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>Impossibile salvare “%1” perché il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>La cartella di “%1” non esiste.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>“%1” non esiste.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>Il nome “%1” è troppo lungo.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>“%1” è troppo grande per questo disco.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>“%1” è troppo grande per essere aperto.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>Impossibile salvare “%1” (%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>Impossibile leggere “%1” (%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>Impossibile avviare un file manager per mostrare la cartella “%1”. Installa un file manager o apri la cartella manualmente.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>Impossibile preparare l&apos;immagine</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>Impossibile rappresentare l&apos;immagine con le sue annotazioni, quindi non è stato esportato nulla. Il tuo lavoro è ancora aperto: riprova o ritaglia l&apos;immagine per renderla più piccola.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raggio angoli</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>Visibile sulla tela e applicata quando copi, salvi, trascini o condividi. La cattura in sé non cambia.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Applica alle nuove catture</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>Le nuove catture si aprono con questa inquadratura e questa filigrana. Disattivato per impostazione predefinita, così le catture restano esattamente come sono state acquisite.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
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
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violetto</translation>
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
        <translation>Nebbia</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>Questo documento è stato creato con una versione più recente di Glimark. Aggiorna Glimark per aprirlo.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>Il documento è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>Il documento contiene più annotazioni di quante Glimark ne possa aprire (al massimo %L1 annotazioni e %L2 punti disegnati).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>L&apos;immagine del documento è troppo grande per essere aperta (al massimo %L1 megapixel).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Fai clic e premi la nuova scorciatoia</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Premi la scorciatoia…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Già usata per %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>L&apos;immagine è troppo grande per Glimark (al massimo %L1 megapixel e %L2 pixel per lato).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>Le immagini inserite in un documento possono occupare al massimo %L1 MB in tutto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>Impossibile inserire l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>Premi una lettera sulla tela per cambiare strumento. Le scorciatoie con %1 del menu Strumenti continuano a funzionare.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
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
        <translation>Apri link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Impossibile aprire il link</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Apri link</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>Copia codice QR</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Copia codice</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Contenuto del codice copiato negli appunti</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Impossibile aprire il link</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossibile copiare negli appunti</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>Analisi del testo…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Nessun testo in questa immagine</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>Testo live non è disponibile su questo computer</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Scegli un&apos;immagine per la filigrana. Glimark ne conserva una propria copia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>Impossibile usare questa immagine come filigrana</translation>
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
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Svuota menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>Nuova tela vuota</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nuova dagli appunti</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Salva come documento Glimark…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Esporta come…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Esci da Glimark</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copia testo dall&apos;immagine</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>Nascondi barra delle opzioni</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>Mostra barra delle opzioni</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>Nascondi testo live</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Mostra testo live</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personalizza barra degli strumenti…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Schermo intero su…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Cattura rapida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Area negli appunti</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Area su file</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Schermo intero negli appunti</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Schermo intero su file</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Cattura</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>Nuovo collage — Affiancate</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>Nuovo collage — Impilate</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>Nitidezza…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>Ritaglia…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fissa sullo schermo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Finestra iniziale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Guida di Glimark</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novità di Glimark 2.0…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Informazioni su Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Sblocca schermate fissate</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Chiudi schermate fissate</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ridimensiona</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>Pixelatura</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Strisce</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>Impossibile salvare nella cartella di salvataggio predefinita</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Troppe catture erano in attesa della cartella, quindi alcune non sono state conservate per essa.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Conservate solo nella cronologia: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Conservate fino al prossimo avvio di Glimark, poi salvate nella cartella: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>Perse: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Esci da Glimark</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>L&apos;elenco dei file usati di recente non è un file XBEL.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>L&apos;elenco dei file usati di recente è troppo grande per essere aggiornato.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>Impossibile creare la cartella dell&apos;elenco dei file usati di recente.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>L’elenco dei file usati di recente contiene testo danneggiato ed è stato lasciato com’era.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formato di salvataggio</translation>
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
        <translation>Classico</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>Blu sottile</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>Arancione curvo</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>Su sfondo scuro</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>Cornice rosa</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>Cornice blu sottile</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>Nessuno stile salvato</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Salva stile corrente…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Ripristina stili predefiniti</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>Salva stile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>Rinomina stile</translation>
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
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Questo desktop non ha alcuna impostazione di registrazione dello schermo: Glimark legge lo schermo tramite il server X. Se la cattura non riesce, accedi a una sessione X11 (non Wayland) e riapri Glimark.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Nessuna connessione al server X.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>L&apos;area si trova fuori dallo schermo.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>Impossibile catturare schermi con profondità di colore %1.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>Il server X ha rifiutato l&apos;immagine dello schermo (errore %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>Il server X ha inviato un&apos;immagine dello schermo incompleta.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>Memoria insufficiente per l&apos;immagine dello schermo.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>Nessuna applicazione è configurata per aprire le immagini PNG.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>Impossibile avviare il programma di posta elettronica.</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>Un percorso è più lungo di quanto possa essere il percorso di un file.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>Punto esclamativo</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>Punto interrogativo</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Nessuna immagine negli appunti</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Immagine incollata</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>Cerca catture</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>Scegli la cartella in cui il sistema salva le schermate (di solito la Scrivania).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usa questa cartella</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>Impossibile riconoscere il testo</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Testo copiato negli appunti</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>Link del codice QR copiato</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Contenuto del codice copiato negli appunti</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossibile copiare negli appunti</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelatura</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>Matita</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>Lente</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>Inquadratura</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>Colore corrente</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personalizza barra degli strumenti</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>Scegli gli elementi della barra degli strumenti dell&apos;editor. La disposizione vale per tutte le finestre dell&apos;editor.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Elementi disponibili</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Aggiungi →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Apri Glimark</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Finestra iniziale</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Schermo intero su…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Cattura rapida</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Area negli appunti</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Area su file</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Schermo intero negli appunti</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Schermo intero su file</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>Timer di cattura</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Apri immagine…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nuova dagli appunti</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nuovo collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Affiancate</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Impilate</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Sblocca schermate fissate</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Chiudi schermate fissate</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Informazioni su Glimark</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Novità di Glimark 2.0…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Notizie su Glimark…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>Benvenuto e permessi…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Esci da Glimark</translation>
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
        <translation>Vuoi salvare le annotazioni?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Se non le salvi, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Testo della filigrana</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Scegli logo…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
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
        <translation>Impossibile avviare un browser web per aprire “%1”. Installa o imposta un browser predefinito, oppure copia l’indirizzo in un browser.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Cattura · annota · condividi</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimark cattura schermate di un&apos;area, di una finestra o dell&apos;intero schermo, ti permette di annotarle e consegna il risultato: copiato, salvato, trascinato, condiviso o fissato sullo schermo. Ogni cattura resta in una cronologia locale in cui puoi cercare e da cui puoi riaprirla.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Funzioni principali</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Cattura un&apos;area, una finestra o lo schermo intero.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Annota con 14 strumenti: frecce, testo, forme, evidenziatore, pixelatura e altro.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Apri automaticamente l&apos;editor dopo una schermata.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Combina le catture in collage affiancati o impilati.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Realizzato da Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Realizzato con Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp e libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Informazioni su Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>Impossibile codificare l’immagine.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>Impossibile salvare nella cronologia</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Alcune catture o modifiche recenti potrebbero mancare dalla cronologia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>Impossibile mostrare la cattura nella sua cartella</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>Impossibile aprire la cartella della cronologia</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>Cattura</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>Seleziona l&apos;area da catturare. Trascina, oppure usa i tasti freccia per spostarla e Shift+frecce per ridimensionarla. Premi Invio per catturare, Esc per annullare.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Premi 1, 2 o 3 per passare tra area, finestra e schermo intero.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Premi C per copiare il colore sotto il puntatore.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Selezione pronta. Trascina le maniglie o usa i tasti freccia per regolarla, poi premi Invio per catturare.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>Colore %1 copiato</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>Dopo la cattura</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>Mostra una miniatura di accesso rapido</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>Posizione della miniatura</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>Apri l&apos;editor</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Scegli cosa succede subito dopo aver acquisito una schermata. “Salva su file” usa la cartella di salvataggio predefinita, se impostata.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>La miniatura attende in un angolo per qualche secondo: trascinala in qualsiasi app o usa i suoi pulsanti per copiare, salvare, annotare o fissare la schermata. Quando è attiva, Annota apre l&apos;editor.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinito</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Cartella di salvataggio predefinita</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Copia automaticamente negli appunti dopo il salvataggio</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>Copia negli appunti a dimensione piena (1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>Cattura di un&apos;area</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>Regola la selezione prima della cattura</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>Dopo il trascinamento, la selezione mantiene le maniglie, così puoi ridimensionarla o spostarla. Premi Invio o Spazio, oppure fai doppio clic al suo interno, per catturare: comodo per cogliere il fotogramma giusto di un video.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>Durante la cattura</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>Mostra una lente durante la selezione</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>Blocca lo schermo durante la selezione</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Nascondi le icone del desktop</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Mostra i pixel sotto il puntatore con la loro posizione e il loro colore, e le dimensioni della selezione in pixel. Premi C per copiare il colore.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>Selezioni su un&apos;immagine fissa acquisita all&apos;inizio della cattura, così i menu aperti e i suggerimenti restano nello scatto. Il timer fa il conto alla rovescia prima che lo schermo si blocchi.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>Su questo desktop le icone appartengono alla finestra del desktop stesso, quindi questa impostazione qui non ha effetto.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>Cattura di una finestra</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>Includi l&apos;ombra della finestra</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Sfondo trasparente</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>Cattura la finestra con l&apos;ombra e gli angoli arrotondati, su sfondo trasparente invece che sul desktop retrostante. JPEG e BMP non supportano la trasparenza, quindi vengono esportati su bianco.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Conto alla rovescia prima della cattura</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Riproduci un suono durante la cattura</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Aggiunge un conto alla rovescia prima dello scatto: il tempo di aprire un menu o attivare un effetto al passaggio del mouse. Per area e finestra, il conto alla rovescia parte dopo che hai scelto la zona.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>Schermate di sistema</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>Apri l&apos;editor dopo una schermata di sistema</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Continua a usare il tasto per le schermate del desktop (Stamp): Glimark monitora la cartella in cui vengono salvate le schermate e apre ognuna di quelle nuove nell&apos;editor.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valori più bassi producono file più piccoli ma più artefatti di compressione. 100% è senza perdita.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valori più bassi producono file più piccoli ma più artefatti di compressione.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>Le schermate HiDPI sono 2× (144 dpi) e alcune app le incollano a metà dimensione. Attiva questa opzione per incollarle sempre alla dimensione piena in pixel: nitide allo stesso modo, ma l&apos;immagine risulta più grande nel documento.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>Legge i file salvati, non lo schermo, come incollare una schermata con Ctrl+Shift+N. Su questa scrivania qualsiasi programma può leggere lo schermo; Glimark verifica solo che una piccolissima cattura di prova funzioni.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>L&apos;indirizzo degli aggiornamenti non è sicuro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Impossibile verificare le informazioni sull&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1 è disponibile</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Hai la versione %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossibile controllare gli aggiornamenti</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimark è aggiornato</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La versione %1 è la più recente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>Impossibile aprire la pagina di download</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Disegno predefinito</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Colore predefinito</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Spessore linea predefinito</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Stile freccia predefinito</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Testo predefinito</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Dimensione testo predefinita</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Strumenti predefiniti</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>Stile di offuscamento</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>Forma del riflettore</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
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
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>Riavvia Glimark per applicare la nuova lingua.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>Mostra nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Almeno una deve restare attiva.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all&apos;accesso</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>Mostra il benvenuto all&apos;avvio</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>Conserva una cronologia delle catture</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Conserva le catture per</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Ogni cattura viene salvata su questo computer con le sue annotazioni, così puoi riaprirla dalla finestra iniziale e continuare a modificarla. Nulla lascia il tuo computer.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>Le nuove catture non vengono aggiunte. Quelle già nella cronologia restano finché non la svuoti.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>Catture nella cronologia</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>Svuota cronologia…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>Svuotare la cronologia non tocca le immagini e i documenti che hai salvato tu.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>Svuotare la cronologia?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>%n cattura nella cronologia verrà eliminata da questo computer. L&apos;operazione non può essere annullata.</numerusform>
            <numerusform>Tutte le %n catture nella cronologia verranno eliminate da questo computer. L&apos;operazione non può essere annullata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>Svuota cronologia</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>Elimina dalla cronologia</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>Impossibile aprire la guida</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Impossibile raggiungere %1. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Quell&apos;indirizzo email non sembra corretto.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Prima devi accettare l&apos;informativa sulla privacy.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>Impossibile completare l&apos;iscrizione. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Scopri cosa sta arrivando</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Nuovi strumenti, correzioni e suggerimenti per Glimark. Niente spam, nessun account, e puoi annullare l&apos;iscrizione quando vuoi.</translation>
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
        <translation>Accetto l&apos;informativa sulla privacy</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Leggi l&apos;informativa sulla privacy</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>La tua email va a %1 e da nessun&apos;altra parte. Le tue schermate non lasciano mai il tuo computer.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Sei nella lista</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Grazie. Ti scriveremo quando ci sarà qualcosa che valga la pena raccontare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Notizie su Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Benvenuto in Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>Verifica del permesso…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Pronto a catturare lo schermo</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>Serve il permesso di registrazione dello schermo</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>In attesa del permesso…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permesso concesso</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Benvenuto in Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Cattura · annota · condividi</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Cosa fa Glimark</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Cattura un&apos;area, una finestra o lo schermo intero.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Annotala con frecce, testo, forme, evidenziazioni e pixelatura.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Trascina il risultato in qualsiasi app, oppure copialo, salvalo e condividilo.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimark vive nell&apos;area di notifica: fai clic sulla sua icona per tutte le azioni.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Acquisisci la tua prima schermata</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Premi %1 ovunque per catturare un&apos;area.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Trascina sopra ciò che vuoi catturare e l&apos;editor si apre con la cattura, pronta da annotare.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Prova ora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>Consenti la registrazione dello schermo</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Concedi accesso…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>Nelle impostazioni di condivisione dello schermo o di privacy del desktop, consenti a Glimark di registrare lo schermo.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Se lo hai già concesso nelle impostazioni, Glimark deve essere riavviato perché la modifica abbia effetto.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Riapri Glimark</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Riapri Glimark per iniziare a catturare.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Nessun permesso? Continua a usare il tasto per le schermate del desktop (Stamp) e attiva “Apri l&apos;editor dopo una schermata di sistema” nelle Impostazioni, oppure incolla una schermata con Ctrl+Shift+N.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>Su questo desktop la cattura dello schermo non richiede alcun permesso. Le tue schermate non lasciano mai il tuo computer.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Ora i clic passano attraverso. Per sbloccare, scegli Sblocca schermate fissate dall&apos;icona di Glimark nell&apos;area di notifica o dal menu Finestra.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Schermata fissata</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Apri nell&apos;editor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>Lascia passare i clic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>Schermata acquisita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fissa sullo schermo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Trascina per condividere</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>Ridimensiona immagine</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>Al massimo %1 px per lato e %2 megapixel in totale.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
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
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Salva anche il documento Glimark</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Salva un file .glimark accanto all&apos;immagine, così puoi riaprirlo in seguito e continuare a modificare le annotazioni.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Valori più bassi producono file più piccoli ma più artefatti di compressione. 100% è senza perdita.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Valori più bassi producono file più piccoli ma più artefatti di compressione.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Nitidezza immagine</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Un altro programma sta usando questa scorciatoia, quindi non funziona. Registrane una diversa.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Fai clic sulla scorciatoia e premi una nuova combinazione di tasti (deve includere un modificatore).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>Area e Finestra aprono una barra nella parte inferiore dello schermo per passare tra area, finestra e schermo intero, quindi basta una sola scorciatoia.</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>Catture recenti</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>Impostazioni cronologia…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>Le catture vengono conservate solo su questo computer, finché non le elimini.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>Le catture vengono conservate solo su questo computer, per %n giorno.</numerusform>
            <numerusform>Le catture vengono conservate solo su questo computer, per %n giorni.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>Nessuna cattura recente</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Avvia una nuova cattura</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Cattura, annota e condividi. Le tue catture recenti appariranno qui.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Cattura, annota e condividi.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nessun risultato per “%1”</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Novità di Glimark 2.0</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>Non è sparito nulla e nessuna scorciatoia è cambiata: alcuni pulsanti si sono solo spostati.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Barra degli strumenti in alto</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Copia, Salva e Condividi sono nella barra degli strumenti della finestra. Fai clic destro su di essa per personalizzarla.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Cronologia e finestra iniziale</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>Le tue catture vengono conservate su questo computer, così puoi riaprirle e continuare a modificarle.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Documenti Glimark</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Salva con Ctrl+Shift+S come documento .glimark per mantenere modificabili le annotazioni.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Copia testo con Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Seleziona una parte dello schermo per copiarne il testo o il contenuto di un codice QR.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Facoltativo: dopo la cattura una miniatura attende in un angolo. Attivala in Impostazioni ▸ Cattura.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Fissa sullo schermo</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Tieni una schermata sempre in primo piano sulle tue finestre come riferimento.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Dov&apos;è finita la barra inferiore</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Annulla e Ripeti</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Barra degli strumenti, a sinistra</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Copia, Salva e Condividi</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Barra degli strumenti, a destra</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Trascina per condividere</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniatura della schermata, all&apos;estremità destra della barra degli strumenti</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Modifica ▸ Elimina, o il tasto Backspace</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom e dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Barra di stato, in basso (nessuna modifica)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>Per impostazione predefinita, la cronologia conserva l&apos;immagine originale di ogni cattura per 30 giorni, quindi le aree pixelate possono essere scoperte riaprendola. Puoi disattivarlo in Impostazioni ▸ Cronologia.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>Cattura lo schermo e annota le schermate.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Esegue un&apos;azione nell&apos;istanza di Glimark in esecuzione (avviandola prima se necessario): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Immagini o documenti Glimark da aprire.</translation>
    </message>
</context>
</TS>
