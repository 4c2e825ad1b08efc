<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnnotationExtrasOptions</name>
    <message>
        <source>Curve</source>
        <comment>arrow.curve</comment>
        <extracomment>Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.</extracomment>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Das Bild konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>Die Liste der zuletzt verwendeten Dokumente konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>Andere Programme führen dieses Dokument möglicherweise nicht als zuletzt verwendet auf. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>%Ln weitere Datei wurde nicht geöffnet: Glimark öffnet höchstens %L1 Dateien auf einmal.</numerusform>
            <numerusform>%Ln weitere Dateien wurden nicht geöffnet: Glimark öffnet höchstens %L1 Dateien auf einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>Einige Dateien konnten nicht geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>„%1“ und %Ln weitere Datei existieren nicht.</numerusform>
            <numerusform>„%1“ und %Ln weitere Dateien existieren nicht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>Verjüngt</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>Konkav</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>Unbekanntes Ziel „%1“: Verwenden Sie „editor“, „clipboard“ oder „file“.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Im Verlauf gibt es noch keine Aufnahmen.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark wird beendet.</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>Verdeckter Bereich</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Freihandzeichnung</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Aufkleber</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>keine Anmerkungen</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>eine Anmerkung</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Bildschirmfoto, %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anmerkungstext</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>%n Anmerkung</numerusform>
            <numerusform>%n Anmerkungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Aktives Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Letzten Bereich erneut aufnehmen</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Text aus Bereich kopieren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Esc zum Abbrechen</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>Es wurde kein Bildschirm gefunden.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>Es wurde kein aktives Fenster gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>Der ausgewählte Bereich konnte nicht zugeschnitten werden.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>Das Fenster befindet sich nicht auf dem Bildschirm.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>Das Dokument konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>System-Bildschirmfotos verwenden…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Diese Arbeitsumgebung hat keine Berechtigung zur Bildschirmaufnahme, die erteilt werden könnte. Stellen Sie sicher, dass Glimark in einer X11-Sitzung (nicht Wayland) läuft und dass keine Bildschirmfreigabe- oder Datenschutzeinstellung der Arbeitsumgebung es blockiert.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Wenn Sie diese Version zum ersten Mal verwenden, stellen Sie sicher, dass Glimark in einer X11-Sitzung läuft und die Bildschirmfreigabe- oder Datenschutzeinstellungen der Arbeitsumgebung das Lesen des Bildschirms erlauben. Starten Sie die App dann neu.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Aufnehmen funktioniert so nicht? Verwenden Sie weiterhin die Bildschirmfoto-Taste der Arbeitsumgebung (Druck) – Glimark öffnet dann jedes Bildschirmfoto im Editor. Oder fügen Sie ein Bildschirmfoto mit Strg+Umschalt+N ein.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>Bilder auswählen</translation>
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
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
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
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>Linienbreite %1 Pixel</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Eigene Breite (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Eigene Breite in Pixeln</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Wählen Sie ein Element aus, um es zu bearbeiten</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Klicken Sie, um ein Bild zu platzieren</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>Doppelspitze</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>shape.outline</comment>
        <extracomment>Shape style: only the outline is drawn. Pairs with shape.filled.</extracomment>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Filled</source>
        <comment>shape.filled</comment>
        <extracomment>Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.</extracomment>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>Zuschnittbreite</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>Zuschnitthöhe</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Bildgröße ändern…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>Stärke. Verwenden Sie für Passwörter „Deckend“: Es verbirgt alles.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Jetzt suchen</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>Das Dokument konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>Das Glimark-Dokument konnte nicht neben dem Bild gespeichert werden</translation>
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
        <translation>Das Dokument konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>Dieses Dokument stammt aus einer neueren Version von Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>Es wurde als Kopie geöffnet, damit beim Speichern nichts verloren geht, was diese Version nicht versteht. Um das Original weiter zu bearbeiten, aktualisieren Sie Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Eine Anmerkung in diesem Dokument konnte nicht gelesen werden und wurde weggelassen.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Einige Anmerkungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>Das Dokument wurde als Kopie geöffnet, damit das Original beim Speichern nicht überschrieben wird.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>Bilder und Glimark-Dokumente (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>%n Anmerkung in diesem Dokument konnte nicht gelesen werden und wurde weggelassen.</numerusform>
            <numerusform>%n Anmerkungen in diesem Dokument konnten nicht gelesen werden und wurden weggelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Zum Teilen ziehen</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>Dokumentgröße in echten Pixeln und Auflösung. HiDPI-Aufnahmen sind 2× (144 dpi), und manche Apps fügen sie in halber Größe ein – aktivieren Sie „In voller Größe in die Zwischenablage kopieren“ unter Einstellungen ▸ Aufnahme, um immer in 1× einzufügen.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Bildgröße ändern…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1 × %2 Pixel, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>Neue Aufnahme</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>Live-Text</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Bildgröße ändern…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Text aus Bild kopieren</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Bild öffnen…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>Leere Leinwand</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Neue Collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Werkzeugleiste anpassen…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>Leere Leinwand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Das Bild konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>Als Dokument speichern</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Glimark-Dokument (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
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
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>Das Bild konnte nicht geteilt werden</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Per E-Mail senden…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>Ein %1-Bild darf höchstens %2 Pixel breit und hoch sein; dieses ist %3 × %4 Pixel groß. Wählen Sie ein anderes Format oder verkleinern Sie das Bild.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>Das Bild konnte nicht als %1 kodiert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Kopieren in die Zwischenablage nicht möglich</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>Ein anderes Programm hat die Zwischenablage behalten. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>Auf dem Datenträger ist nicht genügend Platz, um „%1“ zu speichern. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>Sie haben keine Berechtigung, „%1“ in diesem Ordner zu speichern.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>Sie haben keine Berechtigung, „%1“ zu öffnen.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>„%1“ kann nicht gespeichert werden, da der Datenträger schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>Der Ordner für „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>Der Name „%1“ ist zu lang.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>„%1“ ist zu groß für diesen Datenträger.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>„%1“ ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>„%1“ konnte nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>„%1“ konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>Es konnte keine Dateiverwaltung gestartet werden, um den Ordner „%1“ anzuzeigen. Installieren Sie eine Dateiverwaltung oder öffnen Sie den Ordner selbst.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>Das Bild konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>Das Bild konnte nicht mit seinen Anmerkungen gerendert werden, daher wurde nichts exportiert. Ihre Arbeit ist noch geöffnet – versuchen Sie es erneut oder schneiden Sie das Bild zu, um es zu verkleinern.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>Wird auf der Leinwand angezeigt und beim Kopieren, Speichern, Ziehen oder Teilen angewendet. Die Aufnahme selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Auf neue Aufnahmen anwenden</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>Neue Aufnahmen werden mit dieser Kulisse und diesem Wasserzeichen geöffnet. Standardmäßig aus, damit Aufnahmen genau so bleiben, wie sie aufgenommen wurden.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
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
        <translation>Abendrot</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebel</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>Dieses Dokument wurde mit einer neueren Version von Glimark erstellt. Aktualisieren Sie Glimark, um es zu öffnen.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>Das Dokument ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>Das Dokument enthält mehr Anmerkungen, als Glimark öffnen kann (höchstens %L1 Anmerkungen und %L2 gezeichnete Punkte).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>Das Bild des Dokuments ist zu groß zum Öffnen (höchstens %L1 Megapixel).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Klicken Sie und drücken Sie das neue Tastenkürzel</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Tastenkürzel drücken…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Bereits verwendet von %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>Das Bild ist zu groß für Glimark (höchstens %L1 Megapixel und %L2 Pixel pro Seite).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>Die in ein Dokument eingefügten Bilder dürfen zusammen höchstens %L1 MB groß sein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>Das Bild konnte nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Bildgröße ändern…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>Drücken Sie auf der Leinwand einen Buchstaben, um das Werkzeug zu wechseln. Die %1-Tastenkürzel im Menü „Werkzeuge“ funktionieren weiterhin.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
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
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>QR-Code kopieren</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Code-Inhalt in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Der Link konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Kopieren in die Zwischenablage nicht möglich</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>Text wird analysiert…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Kein Text in diesem Bild</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>Live-Text ist auf diesem Computer nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Wählen Sie ein Bild für Ihr Wasserzeichen. Glimark speichert eine eigene Kopie davon.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>Dieses Bild kann nicht als Wasserzeichen verwendet werden</translation>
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
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>Neue leere Leinwand</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Neu aus Zwischenablage</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Als Glimark-Dokument speichern…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Exportieren als…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark beenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Text aus Bild kopieren</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>Optionsleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>Optionsleiste einblenden</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>Live-Text ausblenden</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Live-Text einblenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Werkzeugleiste anpassen…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Vollbild auf…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Bereich in Zwischenablage</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Bereich in Datei</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Vollbild in Zwischenablage</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Vollbild in Datei</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Aufnahme</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>Neue Collage – Nebeneinander</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>Neue Collage – Untereinander</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Bildgröße ändern…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>Schärfen…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>Zuschneiden…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Am Bildschirm anheften</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Startfenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Glimark-Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Neu in Glimark 2.0…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Über Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Angeheftete Bildschirmfotos entsperren</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Angeheftete Bildschirmfotos schließen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>Verpixelt</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Gestreift</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>Speichern im Standard-Speicherordner nicht möglich</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Zu viele Aufnahmen warteten auf den Ordner, daher wurden einige nicht für ihn aufbewahrt.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Nur im Verlauf aufbewahrt: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Bis zum nächsten Start von Glimark aufbewahrt, dann im Ordner gespeichert: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>Verloren: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark beenden</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien ist keine XBEL-Datei.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien ist zu groß, um sie zu aktualisieren.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>Der Ordner für die Liste der zuletzt verwendeten Dateien konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien enthält beschädigten Text und wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Speicherformat</translation>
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
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>Dünn blau</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>Gebogen orange</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>Auf dunklem Hintergrund</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>Rosa Rahmen</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>Dünner blauer Rahmen</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>Keine gespeicherten Stile</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Aktuellen Stil speichern…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Standardstile wiederherstellen</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>Stil speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>Stil umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Diese Arbeitsumgebung hat keine Einstellung für Bildschirmaufnahmen: Glimark liest den Bildschirm über den X-Server. Wenn die Aufnahme fehlschlägt, melden Sie sich in einer X11-Sitzung (nicht Wayland) an und öffnen Sie Glimark erneut.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Es besteht keine Verbindung zum X-Server.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>Der Bereich liegt außerhalb des Bildschirms.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>Bildschirme mit einer Farbtiefe von %1 können nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>Der X-Server hat das Bildschirmbild verweigert (Fehler %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>Der X-Server hat ein unvollständiges Bildschirmbild gesendet.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>Nicht genügend Arbeitsspeicher für das Bildschirmbild.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>Keine Anwendung ist zum Öffnen von PNG-Bildern eingerichtet.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>Ein Pfad ist länger, als der Pfad einer Datei sein kann.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>Aufnahmen durchsuchen</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>Wählen Sie den Ordner, in dem das System Bildschirmfotos speichert (meist der Schreibtisch).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>Text konnte nicht erkannt werden</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Text in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>Link aus QR-Code kopiert</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Code-Inhalt in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Kopieren in die Zwischenablage nicht möglich</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>Stift</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>Lichtkegel</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Aufkleber</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>Kulisse</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>Wählen Sie die Elemente der Editor-Werkzeugleiste. Die Anordnung gilt für alle Editorfenster.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Verfügbare Elemente</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Hinzufügen →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Glimark öffnen</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Startfenster</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Vollbild auf…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Bereich in Zwischenablage</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Bereich in Datei</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Vollbild in Zwischenablage</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Vollbild in Datei</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Bild öffnen…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Neu aus Zwischenablage</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Neue Collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Angeheftete Bildschirmfotos entsperren</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Angeheftete Bildschirmfotos schließen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Über Glimark</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Neu in Glimark 2.0…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Glimark-Neuigkeiten…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>Willkommen und Berechtigungen…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark beenden</translation>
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
        <translation>Möchten Sie Ihre Anmerkungen speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Wasserzeichentext</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Logo auswählen…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started to open “%1”. Install or set up a default browser, or copy the address into one.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um „%1“ zu öffnen. Installieren oder wählen Sie einen Standardbrowser, oder kopieren Sie die Adresse in einen Browser.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Aufnehmen · beschriften · teilen</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimark nimmt Bildschirmfotos eines Bereichs, eines Fensters oder des ganzen Bildschirms auf, lässt Sie sie beschriften und gibt das Ergebnis weiter: kopiert, gespeichert, gezogen, geteilt oder angeheftet. Jede Aufnahme bleibt in einem lokalen Verlauf, den Sie durchsuchen und aus dem Sie sie wieder öffnen können.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Wichtigste Funktionen</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Einen Bereich, ein Fenster oder den ganzen Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Mit 14 Werkzeugen beschriften – Pfeile, Text, Formen, Textmarker, Verpixeln und mehr.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Den Editor nach einem Bildschirmfoto automatisch öffnen.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Aufnahmen zu Collagen nebeneinander oder untereinander kombinieren.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Entwickelt von Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Erstellt mit Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp und libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Über Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>Speichern im Verlauf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Im Verlauf fehlen möglicherweise aktuelle Aufnahmen oder Änderungen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>Die Aufnahme konnte nicht in ihrem Ordner gezeigt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>Der Verlaufsordner konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>Wählen Sie den aufzunehmenden Bereich aus. Ziehen Sie oder verwenden Sie die Pfeiltasten zum Verschieben und Umschalt+Pfeiltasten zum Ändern der Größe. Drücken Sie die Eingabetaste zum Aufnehmen, Esc zum Abbrechen.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Drücken Sie 1, 2 oder 3, um zwischen Bereich, Fenster und Vollbild zu wechseln.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Drücken Sie C, um die Farbe unter dem Zeiger zu kopieren.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Auswahl bereit. Ziehen Sie an den Anfassern oder verwenden Sie die Pfeiltasten, um sie anzupassen, und drücken Sie dann die Eingabetaste zum Aufnehmen.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>Farbe %1 kopiert</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>Nach der Aufnahme</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>Miniatur für den Schnellzugriff anzeigen</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>Position der Miniatur</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>Editor öffnen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Legen Sie fest, was direkt nach einem Bildschirmfoto passiert. „In Datei speichern“ verwendet Ihren Standard-Speicherordner, falls festgelegt.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>Die Miniatur wartet einige Sekunden in einer Ecke: Ziehen Sie sie in eine beliebige App oder verwenden Sie ihre Schaltflächen, um das Bildschirmfoto zu kopieren, zu speichern, zu beschriften oder anzuheften. Solange sie aktiviert ist, öffnet „Beschriften“ den Editor.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Standard-Speicherordner</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Nach dem Speichern automatisch in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>In voller Größe in die Zwischenablage kopieren (1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>Bereichsaufnahme</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>Auswahl vor der Aufnahme anpassen</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>Nach dem Ziehen behält die Auswahl ihre Anfasser, sodass Sie ihre Größe ändern oder sie verschieben können. Drücken Sie die Eingabe- oder Leertaste oder doppelklicken Sie hinein, um aufzunehmen – praktisch, um das richtige Einzelbild eines Videos zu erwischen.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>Während der Aufnahme</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>Beim Auswählen eine Lupe anzeigen</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>Bildschirm beim Auswählen einfrieren</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Schreibtischsymbole ausblenden</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Zeigt die Pixel unter dem Zeiger mit dessen Position und Farbe sowie die Größe der Auswahl in Pixeln. Drücken Sie C, um die Farbe zu kopieren.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>Sie wählen auf einem Standbild aus, das zu Beginn der Aufnahme erstellt wird, sodass geöffnete Menüs und Tooltips im Bild bleiben. Der Selbstauslöser läuft ab, bevor der Bildschirm einfriert.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>In dieser Arbeitsumgebung gehören die Symbole zum eigenen Fenster des Schreibtischs, daher hat diese Einstellung hier keine Wirkung.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>Fensteraufnahme</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>Fensterschatten einbeziehen</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>Nimmt das Fenster mit Schatten und abgerundeten Ecken auf transparentem Hintergrund statt vor dem Schreibtisch dahinter auf. JPEG und BMP unterstützen keine Transparenz und werden daher auf Weiß exportiert.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Countdown vor der Aufnahme</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Ton bei der Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Fügt vor der Aufnahme einen Countdown hinzu – Zeit, um ein Menü zu öffnen oder einen Hover-Effekt auszulösen. Bei Bereich und Fenster beginnt der Countdown, nachdem Sie den Bereich gewählt haben.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>System-Bildschirmfotos</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>Editor nach einem System-Bildschirmfoto öffnen</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Verwenden Sie weiterhin die Bildschirmfoto-Taste der Arbeitsumgebung (Druck) – Glimark überwacht den Ordner, in dem Bildschirmfotos gespeichert werden, und öffnet jedes neue im Editor.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Niedrigere Werte ergeben kleinere Dateien, aber mehr Kompressionsartefakte. 100&#xa0;% ist verlustfrei.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Niedrigere Werte ergeben kleinere Dateien, aber mehr Kompressionsartefakte.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>HiDPI-Bildschirmfotos sind 2× (144 dpi), und manche Apps fügen sie in halber Größe ein. Aktivieren Sie dies, um immer in voller Pixelgröße einzufügen – genauso scharf, aber das Bild erscheint im Dokument größer.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>Dabei werden die gespeicherten Dateien gelesen, nicht der Bildschirm – genau wie beim Einfügen eines Bildschirmfotos mit Strg+Umschalt+N. Auf diesem Desktop darf jedes Programm den Bildschirm lesen; Glimark prüft nur, ob eine winzige Testaufnahme gelingt.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>Die Update-Adresse ist nicht sicher.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Die Update-Informationen konnten nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimark ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>Version %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Zeichnen – Standardwerte</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Standard-Linienbreite</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Standard-Pfeilstil</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Text – Standardwerte</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Standard-Textgröße</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Werkzeuge – Standardwerte</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>Verdeckungsstil</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>Form des Lichtkegels</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>glimark::GeneralTab</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>Starten Sie Glimark neu, um die neue Sprache zu übernehmen.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>In der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>Im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Mindestens eine Option muss aktiv bleiben.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>Willkommensfenster beim Start anzeigen</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>Verlauf der Aufnahmen führen</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Aufnahmen behalten für</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Jede Aufnahme wird mit ihren Anmerkungen auf diesem Computer gespeichert, sodass Sie sie im Startfenster wieder öffnen und weiter bearbeiten können. Nichts verlässt Ihren Computer.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>Neue Aufnahmen werden nicht hinzugefügt. Die bereits im Verlauf vorhandenen bleiben, bis Sie ihn leeren.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>Aufnahmen im Verlauf</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>Verlauf leeren…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>Das Leeren des Verlaufs betrifft keine Bilder und Dokumente, die Sie selbst gespeichert haben.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>Verlauf leeren?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>Die %n Aufnahme im Verlauf wird von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Alle %n Aufnahmen im Verlauf werden von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>Aus dem Verlauf löschen</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>Die Hilfe konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>%1 ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Diese E-Mail-Adresse scheint nicht richtig zu sein.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Sie müssen zuerst die Datenschutzerklärung akzeptieren.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>Das Abonnement konnte nicht abgeschlossen werden. Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Erfahren Sie, was als Nächstes kommt</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Neue Werkzeuge, Fehlerbehebungen und Tipps für Glimark. Kein Spam, kein Konto, und Sie können sich jederzeit abmelden.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@beispiel.de</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>Ich akzeptiere die Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Datenschutzerklärung lesen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>Ihre E-Mail-Adresse geht an %1 und nirgendwo sonst hin. Ihre Bildschirmfotos verlassen nie Ihren Computer.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Sie sind angemeldet</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Danke. Sie hören von uns, wenn es etwas Erzählenswertes gibt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Senden…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Glimark-Neuigkeiten</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Willkommen bei Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>Berechtigung wird geprüft…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Bereit für Bildschirmaufnahmen</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>Berechtigung zur Bildschirmaufnahme erforderlich</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>Warten auf Berechtigung…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Berechtigung erteilt</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Willkommen bei Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Aufnehmen · beschriften · teilen</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Was Glimark kann</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Einen Bereich, ein Fenster oder den ganzen Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Mit Pfeilen, Text, Formen, Markierungen und Verpixelung beschriften.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Das Ergebnis in eine beliebige App ziehen oder kopieren, speichern und teilen.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimark wohnt im Infobereich – klicken Sie auf das Symbol für alle Aktionen.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Machen Sie Ihr erstes Bildschirmfoto</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Drücken Sie irgendwo %1, um einen Bereich aufzunehmen.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Ziehen Sie über das, was Sie aufnehmen möchten, und der Editor öffnet sich damit, bereit zum Beschriften.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>Bildschirmaufnahme erlauben</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Zugriff erlauben…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>Erlauben Sie Glimark in den Bildschirmfreigabe- oder Datenschutzeinstellungen der Arbeitsumgebung, den Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Wenn Sie die Berechtigung bereits in den Einstellungen erteilt haben, muss Glimark neu gestartet werden, damit die Änderung wirksam wird.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Glimark neu starten</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Starten Sie Glimark neu, um mit Aufnahmen zu beginnen.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Keine Berechtigung? Verwenden Sie weiterhin die Bildschirmfoto-Taste der Arbeitsumgebung (Druck) und aktivieren Sie „Editor nach einem System-Bildschirmfoto öffnen“ in den Einstellungen, oder fügen Sie ein Bildschirmfoto mit Strg+Umschalt+N ein.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>Bildschirmaufnahmen brauchen auf dieser Arbeitsumgebung keine Berechtigung. Ihre Bildschirmfotos verlassen nie Ihren Computer.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Klicks gehen jetzt hindurch. Zum Entsperren wählen Sie „Angeheftete Bildschirmfotos entsperren“ im Menü des Glimark-Symbols oder im Menü „Fenster“.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Angeheftetes Bildschirmfoto</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>Bildschirmfoto aufgenommen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Am Bildschirm anheften</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Zum Teilen ziehen</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>Bildgröße ändern</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>Höchstens %1 px pro Seite und insgesamt %2 Megapixel.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>glimark::SaveOptionsAccessory</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Auch Glimark-Dokument speichern</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Speichert eine .glimark-Datei neben dem Bild, damit Sie sie später wieder öffnen und die Anmerkungen weiter bearbeiten können.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Niedrigere Werte ergeben kleinere Dateien, aber mehr Kompressionsartefakte. 100&#xa0;% ist verlustfrei.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Niedrigere Werte ergeben kleinere Dateien, aber mehr Kompressionsartefakte.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Bild schärfen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Ein anderes Programm verwendet dieses Tastenkürzel, daher funktioniert es nicht. Legen Sie ein anderes fest.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Klicken Sie auf das Tastenkürzel und drücken Sie eine neue Tastenkombination (mit mindestens einer Zusatztaste).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>„Bereich“ und „Fenster“ öffnen unten am Bildschirm eine Leiste, mit der Sie zwischen Bereich, Fenster und Vollbild wechseln können – ein Tastenkürzel genügt also.</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>Verlaufseinstellungen…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>Aufnahmen werden nur auf diesem Computer aufbewahrt, bis Sie sie löschen.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>Aufnahmen werden nur auf diesem Computer aufbewahrt, %n Tag lang.</numerusform>
            <numerusform>Aufnahmen werden nur auf diesem Computer aufbewahrt, %n Tage lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>Keine letzten Aufnahmen</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Neue Aufnahme starten</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Aufnehmen, beschriften und teilen. Ihre letzten Aufnahmen erscheinen hier.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Aufnehmen, beschriften und teilen.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Neu in Glimark 2.0</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>Nichts ist weggefallen und kein Tastenkürzel hat sich geändert: Einige Schaltflächen sind nur umgezogen.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Werkzeugleiste oben</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Kopieren, Speichern und Teilen befinden sich in der Werkzeugleiste des Fensters. Klicken Sie mit der rechten Maustaste darauf, um sie anzupassen.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Verlauf und Startfenster</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>Ihre Aufnahmen werden auf diesem Computer aufbewahrt, sodass Sie sie wieder öffnen und weiter bearbeiten können.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Glimark-Dokumente</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Speichern Sie mit Strg+Umschalt+S als .glimark-Dokument, damit die Anmerkungen bearbeitbar bleiben.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Text kopieren mit Strg+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Wählen Sie einen Teil des Bildschirms aus, um dessen Text oder den Inhalt eines QR-Codes zu kopieren.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Optional: Nach der Aufnahme wartet eine Miniatur in einer Ecke. Aktivieren Sie sie unter Einstellungen ▸ Aufnahme.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Am Bildschirm anheften</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Behalten Sie ein Bildschirmfoto als Referenz schwebend über Ihren Fenstern.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Wo die untere Leiste geblieben ist</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Rückgängig und Wiederholen</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Werkzeugleiste, links</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Kopieren, Speichern und Teilen</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Werkzeugleiste, rechts</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Zum Teilen ziehen</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniatur des Bildschirmfotos, am rechten Ende der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Bearbeiten ▸ Löschen oder die Rücktaste</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom und Bildgröße</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Statusleiste, unten (unverändert)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>Standardmäßig bewahrt der Verlauf das Originalbild jeder Aufnahme 30 Tage lang auf, sodass verpixelte Bereiche durch erneutes Öffnen wieder sichtbar gemacht werden können. Sie können dies unter Einstellungen ▸ Verlauf ausschalten.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>Den Bildschirm aufnehmen und Bildschirmfotos beschriften.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Eine Aktion in der laufenden Glimark-Instanz ausführen (wird bei Bedarf zuerst gestartet): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Zu öffnende Bilder oder Glimark-Dokumente.</translation>
    </message>
</context>
</TS>
