<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnnotationExtrasOptions</name>
    <message>
        <source>Curve</source>
        <comment>arrow.curve</comment>
        <extracomment>Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.</extracomment>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Impossible d’ouvrir l’image</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>«&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>Impossible de mettre à jour la liste des documents récents</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>Les autres programmes risquent de ne pas afficher ce document parmi les documents récents. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>%Ln fichier de plus n’a pas été ouvert : Glimark ouvre au plus %L1 fichiers à la fois.</numerusform>
            <numerusform>%Ln fichiers de plus n’ont pas été ouverts : Glimark ouvre au plus %L1 fichiers à la fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>Certains fichiers n’ont pas pu être ouverts</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» et %Ln autre fichier n’existent pas.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» et %Ln autres fichiers n’existent pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>Effilée</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>Pleine</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>Concave</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>Destination inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez «&#xa0;editor&#xa0;», «&#xa0;clipboard&#xa0;» ou «&#xa0;file&#xa0;».</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>Il n’y a encore aucune capture dans l’historique.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark est en train de quitter.</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>Toile</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surlignage</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>Zone masquée</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>Dessin à main levée</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>aucune annotation</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>une annotation</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>Capture d’écran, %1 sur %2 pixels</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Texte de l’annotation</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>%n annotation</numerusform>
            <numerusform>%n annotations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturer la fenêtre active</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Capturer l’écran entier</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>Recapturer la dernière zone</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>Copier le texte d’une zone</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Écran entier</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Échap pour annuler</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>Aucun écran n’a été trouvé.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>Aucune fenêtre active n’a été trouvée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>Impossible de rogner la zone sélectionnée.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>La fenêtre n’est pas à l’écran.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>Impossible d’ouvrir le document</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>Utiliser les captures du système…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>Ce bureau n’a aucune autorisation d’enregistrement de l’écran à accorder. Vérifiez que Glimark s’exécute dans une session X11 (et non Wayland) et qu’aucun réglage de partage d’écran ou de confidentialité du bureau ne le bloque.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>Impossible de capturer l’écran</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>Si vous utilisez cette version pour la première fois, vérifiez que Glimark s’exécute dans une session X11 et que les paramètres de partage d’écran ou de confidentialité du bureau l’autorisent à lire l’écran, puis redémarrez l’application.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Impossible de capturer ainsi&#x202f;? Continuez à utiliser la touche de capture du bureau (Impr. écran) et Glimark ouvrira chaque capture d’écran dans l’éditeur, ou collez une capture d’écran avec Ctrl+Maj+N.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Détail&#xa0;:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>Choisir des images</translation>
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
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>Épaisseur du trait&#xa0;: %1 pixels</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>Épaisseur personnalisée (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>Épaisseur personnalisée en pixels</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>Sélectionnez un élément pour le modifier</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>Cliquez pour placer une image</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>Double pointe</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>shape.outline</comment>
        <extracomment>Shape style: only the outline is drawn. Pairs with shape.filled.</extracomment>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Filled</source>
        <comment>shape.filled</comment>
        <extracomment>Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.</extracomment>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>Largeur du recadrage</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>Hauteur du recadrage</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionner l’image…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Assombrissement</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>Intensité. Pour les mots de passe, utilisez Opaque&#xa0;: il masque tout.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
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
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>Impossible d’enregistrer le document</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>Impossible d’enregistrer le document Glimark à côté de l’image</translation>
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
        <translation>Impossible d’ouvrir le document</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>Ce document provient d’une version plus récente de Glimark</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>Il a été ouvert en tant que copie&#xa0;: l’enregistrer ne supprimera donc rien de ce que cette version ne comprend pas. Pour continuer à modifier l’original, mettez à jour Glimark.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>Une annotation de ce document n’a pas pu être lue et a été omise.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>Certaines annotations n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>Le document a été ouvert en tant que copie&#xa0;: l’enregistrer n’écrasera donc pas l’original.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>Images et documents Glimark (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>%n annotation de ce document n’a pas pu être lue et a été omise.</numerusform>
            <numerusform>%n annotations de ce document n’ont pas pu être lues et ont été omises.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Glisser pour partager</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>Taille du document en pixels réels et sa résolution. Les captures HiDPI sont en 2× (144 dpi) et certaines applications les collent à moitié de leur taille — activez «&#xa0;Copier dans le presse-papiers en taille réelle&#xa0;» dans Paramètres ▸ Capture pour toujours coller en 1×.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionner l’image…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1 sur %2 pixels, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>Nouvel onglet</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>Nouvelle capture</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>Texte en direct</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionner l’image…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copier le texte de l’image</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>Toile vierge</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nouveau collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilé</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personnaliser la barre d’outils…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>Toile vierge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>Impossible d’ouvrir l’image</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>Enregistrer comme document</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Document Glimark (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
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
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>Impossible de partager l’image</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>Envoyer par e-mail…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>Une image %1 ne peut pas dépasser %2 pixels de largeur et de hauteur&#x202f;; celle-ci mesure %3 × %4 pixels. Choisissez un autre format ou réduisez la taille de l’image.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>Impossible d’encoder l’image en %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossible de copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>Un autre programme a gardé le presse-papiers. Réessayez de copier.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>Il n’y a pas assez d’espace sur le disque pour enregistrer «&#xa0;%1&#xa0;». Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>Vous n’avez pas l’autorisation d’enregistrer «&#xa0;%1&#xa0;» dans ce dossier.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>Vous n’avez pas l’autorisation d’ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;» car le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>Le dossier de «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>«&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est trop long.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour ce disque.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour être ouvert.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être lancé pour afficher le dossier «&#xa0;%1&#xa0;». Installez un gestionnaire de fichiers ou ouvrez le dossier vous-même.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>Impossible de préparer l’image</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>L’image n’a pas pu être rendue avec ses annotations, rien n’a donc été exporté. Votre travail est toujours ouvert — réessayez, ou rognez l’image pour la réduire.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Arrondi des coins</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>Affiché sur la toile et appliqué lorsque vous copiez, enregistrez, glissez ou partagez. La capture elle-même n’est pas modifiée.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>Appliquer aux nouvelles captures</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>Les nouvelles captures s’ouvrent avec ce décor et ce filigrane. Désactivé par défaut, pour que les captures restent exactement telles qu’elles ont été prises.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>FrameStyle</name>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brume</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>Ce document a été créé avec une version plus récente de Glimark. Mettez à jour Glimark pour l’ouvrir.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>Le document est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>Le document contient plus d’annotations que Glimark ne peut en ouvrir (au maximum %L1 annotations et %L2 points dessinés).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>L’image du document est trop grande pour être ouverte (au maximum %L1 mégapixels).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>Cliquez et appuyez sur le nouveau raccourci</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Appuyez sur le raccourci…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Déjà utilisé par %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>L’image est trop grande pour Glimark (au maximum %L1 mégapixels et %L2 pixels de côté).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>Les images placées dans un document ne peuvent pas dépasser %L1 Mo au total.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>Impossible de placer l’image</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionner l’image…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>Appuyez sur une lettre sur la toile pour changer d’outil. Les raccourcis %1 du menu Outils fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Impossible d’ouvrir le lien</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>Copier le code QR</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Contenu du code copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>Impossible d’ouvrir le lien</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossible de copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>Analyse du texte…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Aucun texte dans cette image</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>Le texte en direct n’est pas disponible sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>Choisissez une image pour votre filigrane. Glimark en conserve sa propre copie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>Impossible d’utiliser cette image comme filigrane</translation>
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
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vider le menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>Nouvelle toile vierge</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nouveau depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Enregistrer comme document Glimark…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>Exporter sous…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Quitter Glimark</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>Copier le texte de l’image</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>Masquer la barre d’options</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>Afficher la barre d’options</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>Masquer le texte en direct</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>Afficher le texte en direct</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personnaliser la barre d’outils…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Écran entier sur…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Zone vers le presse-papiers</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Zone vers un fichier</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Écran entier vers le presse-papiers</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Écran entier vers un fichier</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capture</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>Nouveau collage — Côte à côte</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>Nouveau collage — Empilé</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>Redimensionner l’image…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>Accentuer la netteté…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>Rogner…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Épingler à l’écran</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Fenêtre d’accueil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Aide de Glimark</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Nouveautés de Glimark 2.0…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>À propos de Glimark</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Déverrouiller les captures épinglées</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fermer les captures épinglées</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Réduire/agrandir</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>Pixellisé</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Rayé</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>Impossible d’enregistrer dans le dossier d’enregistrement par défaut</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>Trop de captures attendaient le dossier&#xa0;: certaines n’ont pas été gardées pour lui.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>Gardées uniquement dans l’historique&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>Gardées jusqu’au prochain démarrage de Glimark, puis enregistrées dans le dossier&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>Perdues&#xa0;: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Quitter Glimark</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>La liste des fichiers récemment utilisés n’est pas un fichier XBEL.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>La liste des fichiers récemment utilisés est trop volumineuse pour être mise à jour.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>Le dossier de la liste des fichiers récemment utilisés n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>La liste des fichiers récents contient du texte endommagé et a été laissée telle quelle.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Format d’enregistrement</translation>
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
        <translation>Classique</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>Bleu fin</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>Orange courbe</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>Sur fond sombre</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>Cadre rose</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>Cadre bleu fin</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>Aucun style enregistré</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>Enregistrer le style actuel…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>Rétablir les styles par défaut</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>Enregistrer le style</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>Renommer le style</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>Ce bureau n’a pas de réglage d’enregistrement de l’écran&#xa0;: Glimark lit l’écran via le serveur X. Si la capture échoue, ouvrez une session X11 (et non Wayland) et relancez Glimark.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Il n’y a aucune connexion au serveur X.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>La zone se trouve en dehors de l’écran.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>Impossible de capturer les écrans d’une profondeur de couleur de %1.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>Le serveur X a refusé l’image de l’écran (erreur %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>Le serveur X a envoyé une image de l’écran incomplète.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>Mémoire insuffisante pour l’image de l’écran.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>Aucune application n’est configurée pour ouvrir les images PNG.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>Le programme de messagerie n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>Un chemin est plus long que ne peut l’être celui d’un fichier.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>Point d’exclamation</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>Point d’interrogation</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>Aucune image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>Rechercher dans les captures</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>Choisissez le dossier où le système enregistre les captures d’écran (généralement le Bureau).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>Impossible de reconnaître le texte</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>Texte copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>Lien du code QR copié</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>Contenu du code copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>Impossible de copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelliser</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>Décor</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>Choisissez les éléments de la barre d’outils de l’éditeur. La disposition s’applique à toutes les fenêtres de l’éditeur.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Éléments disponibles</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>Ajouter →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Ouvrir Glimark</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>Fenêtre d’accueil</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>Écran entier sur…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>Zone vers le presse-papiers</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>Zone vers un fichier</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>Écran entier vers le presse-papiers</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>Écran entier vers un fichier</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>Nouveau depuis le presse-papiers</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>Nouveau collage…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilé</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>Déverrouiller les captures épinglées</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>Fermer les captures épinglées</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>À propos de Glimark</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Nouveautés de Glimark 2.0…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Actualités de Glimark…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>Bienvenue et autorisations…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Quitter Glimark</translation>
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
        <translation>Voulez-vous enregistrer vos annotations&#x202f;?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Texte du filigrane</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Choisir un logo…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started to open “%1”. Install or set up a default browser, or copy the address into one.</source>
        <translation>Aucun navigateur web n’a pu être lancé pour ouvrir «&#xa0;%1&#xa0;». Installez ou configurez un navigateur par défaut, ou copiez l’adresse dans un navigateur.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturer · annoter · partager</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimark prend des captures d’écran d’une zone, d’une fenêtre ou de l’écran entier, vous permet de les annoter et transmet le résultat&#xa0;: copié, enregistré, glissé, partagé ou épinglé. Chaque capture est conservée dans un historique local, où vous pouvez la rechercher et la rouvrir.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>Fonctionnalités principales</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capturez une zone, une fenêtre ou l’écran entier.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>Annotez avec 14 outils — flèches, texte, formes, surligneur, pixellisation et plus encore.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>Ouvrez automatiquement l’éditeur après une capture d’écran.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>Combinez des captures en collages côte à côte ou empilés.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>Conçu par Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Réalisé avec Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp et libsodium.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>À propos de Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>Impossible d’encoder l’image.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>Impossible d’enregistrer dans l’historique</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>Des captures ou modifications récentes peuvent manquer dans l’historique.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>Impossible d’afficher la capture dans son dossier</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>Impossible d’ouvrir le dossier de l’historique</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>Capturer</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>Sélectionnez la zone à capturer. Faites glisser, ou utilisez les touches fléchées pour déplacer et Maj+flèches pour redimensionner. Appuyez sur Entrée pour capturer, sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>Appuyez sur 1, 2 ou 3 pour basculer entre zone, fenêtre et écran entier.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Appuyez sur C pour copier la couleur sous le pointeur.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>Sélection prête. Faites glisser les poignées ou utilisez les touches fléchées pour l’ajuster, puis appuyez sur Entrée pour capturer.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>Couleur %1 copiée</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>Après la capture</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>Afficher une miniature d’accès rapide</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>Position de la miniature</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>Ouvrir l’éditeur</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>Choisissez ce qui se passe juste après une capture d’écran. «&#xa0;Enregistrer dans un fichier&#xa0;» utilise votre dossier d’enregistrement par défaut s’il est défini.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>La miniature attend quelques secondes dans un coin&#xa0;: faites-la glisser dans n’importe quelle application, ou utilisez ses boutons pour copier, enregistrer, annoter ou épingler la capture d’écran. Lorsque cette option est activée, Annoter ouvre l’éditeur.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Format par défaut</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>Dossier d’enregistrement par défaut</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>Copier automatiquement dans le presse-papiers après l’enregistrement</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>Copier dans le presse-papiers en taille réelle (1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>Capture de zone</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>Ajuster la sélection avant la capture</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>Après le glissement, la sélection garde ses poignées pour que vous puissiez la redimensionner ou la déplacer. Appuyez sur Entrée ou Espace, ou double-cliquez à l’intérieur, pour capturer — pratique pour saisir la bonne image d’une vidéo.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>Pendant la capture</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>Afficher une loupe pendant la sélection</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>Figer l’écran pendant la sélection</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>Affiche les pixels sous le pointeur avec sa position et sa couleur, ainsi que la taille de la sélection en pixels. Appuyez sur C pour copier la couleur.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>Vous sélectionnez sur une image fixe prise au début de la capture&#xa0;: les menus ouverts et les infobulles restent donc sur la capture. Le retardateur s’écoule avant que l’écran ne se fige.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>Sur ce bureau, les icônes appartiennent à la fenêtre propre du bureau&#xa0;: ce réglage n’a donc aucun effet ici.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>Capture de fenêtre</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>Inclure l’ombre de la fenêtre</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>Capture la fenêtre avec son ombre et ses coins arrondis, sur un fond transparent au lieu du bureau situé derrière. Les formats JPEG et BMP ne gèrent pas la transparence&#xa0;: ils sont donc exportés sur fond blanc.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>Compte à rebours avant la capture</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>Émettre un son lors de la capture</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>Ajoute un compte à rebours avant la prise de vue — le temps d’ouvrir un menu ou de déclencher un effet de survol. Pour une zone ou une fenêtre, le compte à rebours démarre une fois la zone choisie.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>Captures d’écran du système</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>Ouvrir l’éditeur après une capture d’écran du système</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>Continuez à utiliser la touche de capture du bureau (Impr. écran) — Glimark surveille le dossier où les captures d’écran sont enregistrées et ouvre chaque nouvelle capture dans l’éditeur.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Des valeurs plus faibles produisent des fichiers plus petits, mais davantage d’artefacts de compression. 100&#x202f;% est sans perte.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Des valeurs plus faibles produisent des fichiers plus petits, mais davantage d’artefacts de compression.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>Les captures d’écran HiDPI sont en 2× (144 dpi) et certaines applications les collent à moitié de leur taille. Activez cette option pour toujours coller en taille réelle en pixels — tout aussi net, mais l’image apparaît plus grande dans le document.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>Cela lit les fichiers enregistrés, pas l’écran — tout comme coller une capture d’écran avec Ctrl+Maj+N. Sur ce bureau, tout programme peut lire l’écran ; Glimark vérifie seulement qu’une minuscule capture d’essai fonctionne.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>L’adresse de mise à jour n’est pas sécurisée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Les informations de mise à jour n’ont pas pu être vérifiées.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1 est disponible</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimark est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>Impossible d’ouvrir la page de téléchargement</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>Valeurs par défaut du dessin</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>Épaisseur de trait par défaut</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>Style de flèche par défaut</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>Valeurs par défaut du texte</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>Taille de texte par défaut</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>Valeurs par défaut des outils</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>Style de masquage</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>Forme du projecteur</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>Exporter l’image</translation>
    </message>
</context>
<context>
    <name>glimark::GeneralTab</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>Redémarrez Glimark pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>Afficher dans la zone de notification</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>Au moins l’une des deux options doit rester active.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>Afficher l’accueil au démarrage</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>Conserver un historique des captures</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>Conserver les captures pendant</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>Chaque capture est enregistrée sur cet ordinateur avec ses annotations&#xa0;: vous pouvez la rouvrir depuis la fenêtre d’accueil et continuer à la modifier. Rien ne quitte votre ordinateur.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>Les nouvelles captures ne sont pas ajoutées. Celles déjà présentes dans l’historique y restent jusqu’à ce que vous le vidiez.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>Captures dans l’historique</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>Vider l’historique…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>Vider l’historique ne touche pas aux images et documents que vous avez enregistrés vous-même.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>Vider l’historique&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>%n capture de l’historique sera supprimée de cet ordinateur. Cette opération est irréversible.</numerusform>
            <numerusform>Les %n captures de l’historique seront supprimées de cet ordinateur. Cette opération est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>Vider l’historique</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Indéfiniment</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>Supprimer de l’historique</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>Impossible d’ouvrir l’aide</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>Impossible de joindre %1. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>Cette adresse e-mail ne semble pas correcte.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>Vous devez d’abord accepter la politique de confidentialité.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>L’inscription n’a pas pu aboutir. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>Découvrez ce qui se prépare</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Nouveaux outils, corrections et astuces pour Glimark. Pas de spam, pas de compte, et vous pouvez vous désinscrire quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nom@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>J’accepte la politique de confidentialité</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>Lire la politique de confidentialité</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>Votre adresse e-mail est transmise à %1 et nulle part ailleurs. Vos captures d’écran ne quittent jamais votre ordinateur.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>Inscription confirmée</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>Merci. Vous aurez de nos nouvelles quand il y aura quelque chose à raconter.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Actualités de Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Bienvenue dans Glimark</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>Vérification de l’autorisation…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>Prêt à capturer votre écran</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>Autorisation d’enregistrement de l’écran requise</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>En attente de l’autorisation…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Autorisation accordée</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Bienvenue dans Glimark</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>Capturer · annoter · partager</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Ce que fait Glimark</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>Capturez une zone, une fenêtre ou l’écran entier.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>Annotez avec des flèches, du texte, des formes, du surlignage et de la pixellisation.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>Glissez le résultat dans n’importe quelle application, ou copiez-le, enregistrez-le et partagez-le.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimark se trouve dans la zone de notification — cliquez sur son icône pour accéder à toutes les actions.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>Prenez votre première capture d’écran</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>Appuyez sur %1 n’importe où pour capturer une zone.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>Faites glisser sur ce que vous voulez capturer&#xa0;: l’éditeur s’ouvre avec la capture, prête à être annotée.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Essayer maintenant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>Autoriser l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>Autoriser l’accès…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>Dans les paramètres de partage d’écran ou de confidentialité du bureau, autorisez Glimark à enregistrer l’écran.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>Si vous l’avez déjà accordée dans les paramètres, Glimark doit redémarrer pour que la modification prenne effet.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Relancer Glimark</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>Relancez Glimark pour commencer à capturer.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>Pas d’autorisation&#x202f;? Continuez à utiliser la touche de capture du bureau (Impr. écran) et activez «&#xa0;Ouvrir l’éditeur après une capture d’écran du système&#xa0;» dans les Paramètres, ou collez une capture d’écran avec Ctrl+Maj+N.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>Sur ce bureau, la capture d’écran ne demande aucune autorisation. Vos captures d’écran ne quittent jamais votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>Les clics passent désormais au travers. Pour déverrouiller, choisissez Déverrouiller les captures épinglées dans le menu de l’icône de Glimark ou dans le menu Fenêtre.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Capture épinglée</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>Ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>Laisser passer les clics</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>Capture effectuée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Épingler à l’écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>Glisser pour partager</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>Redimensionner l’image</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>Au maximum %1 px de côté et %2 mégapixels au total.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Enregistrer aussi le document Glimark</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>Enregistre un fichier .glimark à côté de l’image, pour que vous puissiez le rouvrir plus tard et continuer à modifier les annotations.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>Des valeurs plus faibles produisent des fichiers plus petits, mais davantage d’artefacts de compression. 100&#x202f;% est sans perte.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>Des valeurs plus faibles produisent des fichiers plus petits, mais davantage d’artefacts de compression.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>Accentuer la netteté</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Accentuer</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>Un autre programme utilise ce raccourci, il ne fonctionne donc pas. Définissez-en un autre.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>Cliquez sur le raccourci et appuyez sur une nouvelle combinaison de touches (avec au moins une touche de modification).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>Zone et Fenêtre ouvrent une barre en bas de l’écran pour basculer entre zone, fenêtre et écran entier&#xa0;: un seul raccourci suffit donc.</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>Captures récentes</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>Paramètres de l’historique…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>Les captures sont conservées uniquement sur cet ordinateur, jusqu’à ce que vous les supprimiez.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>Les captures sont conservées uniquement sur cet ordinateur, pendant %n jour.</numerusform>
            <numerusform>Les captures sont conservées uniquement sur cet ordinateur, pendant %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>Aucune capture récente</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>Lancer une nouvelle capture</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>Capturez, annotez et partagez. Vos captures récentes apparaîtront ici.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>Capturez, annotez et partagez.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Nouveautés de Glimark 2.0</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>Rien n’a disparu et aucun raccourci n’a changé&#xa0;: certains boutons ont simplement été déplacés.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>Barre d’outils en haut</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>Copier, Enregistrer et Partager se trouvent dans la barre d’outils de la fenêtre. Faites un clic droit dessus pour la personnaliser.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>Historique et fenêtre d’accueil</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>Vos captures sont conservées sur cet ordinateur&#xa0;: vous pouvez les rouvrir et continuer à les modifier.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Documents Glimark</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Enregistrez avec Ctrl+Maj+S en tant que document .glimark pour que les annotations restent modifiables.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Copier du texte avec Ctrl+Alt+7</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>Sélectionnez une partie de l’écran pour copier son texte ou le contenu d’un code QR.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>Facultatif&#xa0;: une miniature attend dans un coin après la capture. Activez-la dans Paramètres ▸ Capture.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>Épingler à l’écran</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>Gardez une capture d’écran flottante au-dessus de vos fenêtres comme référence.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>Où est passée la barre du bas</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Annuler et Rétablir</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>Barre d’outils, à gauche</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>Copier, Enregistrer et Partager</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>Barre d’outils, à droite</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>Glisser pour partager</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>Miniature de la capture, à l’extrémité droite de la barre d’outils</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>Édition ▸ Supprimer, ou la touche Retour arrière</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>Zoom et taille de l’image</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>Barre d’état, en bas (inchangée)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>Par défaut, l’historique conserve l’image originale de chaque capture pendant 30 jours&#xa0;: les zones pixellisées peuvent donc être révélées en la rouvrant. Vous pouvez désactiver cela dans Paramètres ▸ Historique.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>Capturer l’écran et annoter des captures d’écran.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>Exécuter une action dans l’instance de Glimark en cours (lancée d’abord si nécessaire)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>Images ou documents Glimark à ouvrir.</translation>
    </message>
</context>
</TS>
