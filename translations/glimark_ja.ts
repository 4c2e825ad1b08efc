<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AnnotationExtrasOptions</name>
    <message>
        <source>Curve</source>
        <comment>arrow.curve</comment>
        <extracomment>Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.</extracomment>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>角丸四角形</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>画像を開けませんでした</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>最近使ったドキュメントの一覧を更新できませんでした</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>ほかのプログラムでは、このドキュメントが最近使ったものとして表示されない場合があります。%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>ほかの %Ln 個のファイルは開かれませんでした。Glimark が一度に開けるファイルは最大 %L1 個です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>一部のファイルを開けませんでした</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>「%1」ほか %Ln 個のファイルは存在しません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>先細り</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>V字</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>凹型</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>不明な出力先「%1」です。「editor」、「clipboard」、「file」のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>履歴にはまだキャプチャがありません。</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark を終了しています。</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>隠した領域</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>フリーハンド描画</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>注釈なし</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>注釈1件</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>スクリーンショット、%1×%2ピクセル</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>注釈テキスト</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>注釈%n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>ウィンドウをキャプチャ</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>最前面のウィンドウをキャプチャ</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>全画面をキャプチャ</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>前回の範囲を再キャプチャ</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>範囲からテキストをコピー</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Escでキャンセル</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>ディスプレイが見つかりません。</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>最前面のウィンドウが見つかりません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>選択した範囲を切り抜けませんでした。</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>ウィンドウが画面上にありません。</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>ドキュメントを開けませんでした</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>クリップボードに画像がありません</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>貼り付けた画像</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>システムのスクリーンショットを使う…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>このデスクトップには、許可できる画面収録の権限がありません。GlimarkがX11セッション（Waylandではなく）で動作していること、デスクトップの画面共有やプライバシーの設定でブロックされていないことを確認してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>画面をキャプチャできませんでした</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>このバージョンを初めて使う場合は、GlimarkがX11セッションで動作していること、デスクトップの画面共有やプライバシーの設定で画面の読み取りが許可されていることを確認してから、アプリを再起動してください。</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>この方法でキャプチャできない場合は、デスクトップ標準のスクリーンショットキー（Print）をそのまま使ってください。Glimarkが各スクリーンショットをエディターで開きます。Ctrl+Shift+Nでスクリーンショットを貼り付けることもできます。</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>詳細：</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Collage</source>
        <translation>コラージュ</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>Custom color</source>
        <translation>カスタム色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>線の太さ：%1ピクセル</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>カスタムの太さ (px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>カスタムの太さ（ピクセル単位）</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>編集する項目を選択してください</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>クリックして画像を配置</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>両矢印</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>shape.outline</comment>
        <extracomment>Shape style: only the outline is drawn. Pairs with shape.filled.</extracomment>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Filled</source>
        <comment>shape.filled</comment>
        <extracomment>Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.</extracomment>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>トリミングの幅</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>トリミングの高さ</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>画像のサイズ変更…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>強さ。パスワードには「塗りつぶし」を使ってください。すべて隠れます。</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>今すぐ確認</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>ドキュメントを保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>画像と同じ場所にGlimarkドキュメントを保存できませんでした</translation>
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
        <translation>ドキュメントを開けませんでした</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>このドキュメントは新しいバージョンのGlimarkで作成されています</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>コピーとして開いたため、保存しても、このバージョンで扱えない内容が失われることはありません。元のドキュメントの編集を続けるには、Glimarkをアップデートしてください。</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>このドキュメントの注釈1件を読み込めなかったため、除外しました。</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>一部の注釈を読み込めませんでした</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>ドキュメントをコピーとして開いたため、保存しても元のファイルは上書きされません。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>画像とGlimarkドキュメント (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>このドキュメントの注釈%n件を読み込めなかったため、除外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>ドラッグして共有</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>ズーム倍率</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>実際のピクセル数で表したドキュメントのサイズと解像度です。HiDPIのキャプチャは2×（144 dpi）で、アプリによっては半分のサイズで貼り付けられます。常に1×で貼り付けるには、設定 ▸ キャプチャで「原寸でクリップボードにコピー」をオンにしてください。</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>画像のサイズ変更…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1×%2ピクセル、%3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>新しいタブ</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>新規キャプチャ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>テキスト認識</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>画像のサイズ変更…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>画像からテキストをコピー</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>画像を開く…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>空のキャンバス</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>新規コラージュ…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>横に並べる</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>縦に並べる</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>ツールバーをカスタマイズ…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>空のキャンバス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>画像を開けませんでした</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>ドキュメントとして保存</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Glimarkドキュメント (*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1はすでに存在します。
置き換えますか？</translation>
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
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>画像を共有できませんでした</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>既定のアプリケーションで開く</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>メールで送信…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>%1形式の画像は幅・高さとも最大%2ピクセルまでですが、この画像は%3×%4ピクセルです。別の形式を選ぶか、画像を小さくしてください。</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>画像を%1形式でエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>クリップボードにコピーできませんでした</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>別のプログラムがクリップボードを保持しています。もう一度コピーしてください。</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>ディスクの空き容量が足りないため、「%1」を保存できません。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>このフォルダーに「%1」を保存する権限がありません。</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>「%1」を開く権限がありません。</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>ディスクが読み取り専用のため、「%1」を保存できません。</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>「%1」の保存先フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>「%1」という名前は長すぎます。</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>「%1」はこのディスクには大きすぎます。</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>「%1」は大きすぎて開けません。</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>「%1」を保存できませんでした（%2）。</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>「%1」を読み込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>フォルダー「%1」を表示するファイルマネージャーを起動できませんでした。ファイルマネージャーをインストールするか、フォルダーを直接開いてください。</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>画像を準備できませんでした</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>注釈付きの画像をレンダリングできなかったため、何もエクスポートされませんでした。作業内容は開いたままです。もう一度試すか、画像をトリミングして小さくしてください。</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>キャンバス上に表示され、コピー、保存、ドラッグ、共有の際に適用されます。キャプチャ自体は変更されません。</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>カスタム色</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>新しいキャプチャに適用</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>新しいキャプチャをこのフレームと透かし付きで開きます。既定ではオフなので、キャプチャは撮影したままの状態になります。</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>FrameStyle</name>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>サンセット</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>ミスト</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>このドキュメントは新しいバージョンのGlimarkで作成されています。開くにはGlimarkをアップデートしてください。</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>ドキュメントが破損しているか、不完全です。</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>ドキュメントに含まれる注釈が多すぎるため、Glimarkでは開けません（注釈は最大%L1件、描画点は最大%L2個）。</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>ドキュメントの画像が大きすぎるため開けません（最大%L1メガピクセル）。</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>クリックして新しいショートカットを押してください</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>すでに使用中： %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>画像が大きすぎるため Glimark で扱えません（最大%L1メガピクセル、一辺%L2ピクセルまで）。</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>1つのドキュメントに配置できる画像は合計%L1 MBまでです。</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>画像を配置できませんでした</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>画像のサイズ変更…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>キャンバス上で文字キーを押すとツールを切り替えられます。［ツール］メニューの%1のショートカットも引き続き使えます。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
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
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>リンクを開けませんでした</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>QRコードをコピー</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>コードの内容をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>リンクを開けませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>クリップボードにコピーできませんでした</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>テキストを解析中…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>この画像にはテキストがありません</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>このコンピューターではテキスト認識を利用できません</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>透かしに使う画像を選択してください。Glimarkは画像のコピーを保存します。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>この画像は透かしに使用できませんでした</translation>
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
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>メニューを消去</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>空のキャンバスを新規作成</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>クリップボードから新規作成</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Glimarkドキュメントとして保存…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimarkを終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>画像からテキストをコピー</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>オプションバーを隠す</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>オプションバーを表示</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>テキスト認識を隠す</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>テキスト認識を表示</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>ツールバーをカスタマイズ…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>全画面（画面を選択）…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>クイックキャプチャ</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>範囲をクリップボードへ</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>範囲をファイルへ</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>全画面をクリップボードへ</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>全画面をファイルへ</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>新規コラージュ — 横に並べる</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>新規コラージュ — 縦に並べる</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>画像のサイズ変更…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>シャープにする…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>トリミング…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>スタートウィンドウ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Glimarkヘルプ</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Glimark 2.0の新機能…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimarkについて</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>ピン留めのロックを解除</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>ピン留めをすべて閉じる</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>ストライプ</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>既定の保存フォルダーに保存できませんでした</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>フォルダーへの保存を待つキャプチャが多すぎるため、一部はフォルダー用に保持されませんでした。</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>履歴にのみ保持: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>次回 Glimark の起動時まで保持し、そのときフォルダーに保存: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>失われたもの: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimarkを終了</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>最近使ったファイルの一覧がXBELファイルではありません。</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>最近使ったファイルの一覧が大きすぎるため更新できません。</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>最近使ったファイルの一覧を置くフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>最近使用したファイルの一覧に破損したテキストが含まれているため、変更せずにそのままにしました。</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>保存形式</translation>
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
        <translation>クラシック</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>細い青</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>曲線オレンジ</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>見出し</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>メモ</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>暗い背景用</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>ピンクの枠</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>細い青の枠</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>保存したスタイルはありません</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>現在のスタイルを保存…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>既定のスタイルに戻す</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>スタイルを保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>スタイル名の変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>このデスクトップには画面収録の設定がありません。GlimarkはXサーバーを通じて画面を読み取ります。キャプチャに失敗する場合は、（Waylandではなく）X11セッションにサインインし、Glimarkを開き直してください。</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>Xサーバーに接続されていません。</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>範囲が画面の外にあります。</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>色深度%1の画面はキャプチャできません。</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>Xサーバーが画面イメージを拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>Xサーバーから送られた画面イメージが不完全です。</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>画面イメージ用のメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>PNG画像を開くアプリケーションが設定されていません。</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>メールプログラムを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>ファイルのパスとしてありえない長さのパスがあります。</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>バツ</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>感嘆符</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>疑問符</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>クリップボードに画像がありません</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>貼り付けた画像</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>キャプチャを検索</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>システムがスクリーンショットを保存するフォルダーを選択してください（通常はデスクトップ）。</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダーを使用</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>テキストを認識中…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>テキストを認識できませんでした</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>テキストをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>QRコードのリンクをコピーしました</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>コードの内容をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>クリップボードにコピーできませんでした</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>現在の色</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>ツールバーのカスタマイズ</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>エディターのツールバーに表示する項目を選んでください。この配置はすべてのエディターウィンドウに適用されます。</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>使用できる項目</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>追加 →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← 削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定に戻す</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Glimarkを開く</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>スタートウィンドウ</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>全画面（画面を選択）…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>クイックキャプチャ</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>範囲をクリップボードへ</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>範囲をファイルへ</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>全画面をクリップボードへ</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>全画面をファイルへ</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>キャプチャタイマー</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>画像を開く…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>クリップボードから新規作成</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>新規コラージュ…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>横に並べる</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>縦に並べる</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>ピン留めのロックを解除</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>ピン留めをすべて閉じる</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimarkについて</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Glimark 2.0の新機能…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Glimarkのお知らせ…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>ようこそ・権限…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimarkを終了</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesAlert</name>
    <message>
        <source>Do you want to save your annotations?</source>
        <translation>注釈を保存しますか？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>透かしのテキスト</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>ロゴを選択…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started to open “%1”. Install or set up a default browser, or copy the address into one.</source>
        <translation>「%1」を開くためのWebブラウザを起動できませんでした。既定のブラウザをインストールまたは設定するか、アドレスをブラウザにコピーしてください。</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>キャプチャ・注釈・共有</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimarkは、範囲、ウィンドウ、画面全体のスクリーンショットを撮って書き込みを加え、その結果をコピー、保存、ドラッグ、共有、ピン留めで活用できるようにします。すべてのキャプチャはローカルの履歴に残り、検索して開き直すことができます。</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>主な機能</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>範囲、ウィンドウ、全画面をキャプチャ。</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>矢印、テキスト、図形、ハイライト、モザイクなど14種類のツールで注釈を追加。</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>スクリーンショットの後に自動でエディターを開く。</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>キャプチャを横並びまたは縦並びのコラージュにまとめる。</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>開発：Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Qt、libwebp、giflib、Leptonica、Tesseract、ZXing-cpp、libsodiumを使用しています。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimarkについて</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>履歴に保存できませんでした</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>最近のキャプチャや変更が履歴に含まれていない可能性があります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>キャプチャをフォルダで表示できませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>履歴フォルダを開けませんでした</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>キャプチャ</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>キャプチャする範囲を選択してください。ドラッグするか、矢印キーで移動、Shift+矢印キーでサイズを変更します。Returnキーでキャプチャ、Escapeキーでキャンセルします。</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>1、2、3キーで範囲、ウィンドウ、全画面を切り替えます。</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>Cキーでポインターの下の色をコピーします。</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>選択範囲の準備ができました。ハンドルをドラッグするか矢印キーで調整してから、Returnキーでキャプチャします。</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>色%1をコピーしました</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>キャプチャ後</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>クイックアクセスのサムネイルを表示</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>サムネイルの位置</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>エディターを開く</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>スクリーンショットを撮った直後の動作を選びます。「ファイルに保存」は、既定の保存フォルダーが設定されていればそこに保存します。</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>サムネイルは数秒間、画面の隅に表示されます。任意のアプリにドラッグするか、ボタンでスクリーンショットをコピー、保存、注釈付け、ピン留めできます。オンのあいだは、「注釈」でエディターが開きます。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>既定の形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>既定の保存フォルダー</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>保存後にクリップボードへ自動コピー</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>原寸（1×）でクリップボードにコピー</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>範囲のキャプチャ</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>キャプチャ前に選択範囲を調整</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>ドラッグした後も選択範囲にハンドルが残るので、サイズ変更や移動ができます。ReturnキーかSpaceキーを押すか、内側をダブルクリックするとキャプチャします。動画のちょうどよい場面をとらえるのに便利です。</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>キャプチャ中</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>選択中に拡大鏡を表示</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>選択中は画面を静止</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>デスクトップアイコンを隠す</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>ポインターの下のピクセルを位置と色とともに表示し、選択範囲のサイズをピクセル単位で表示します。Cキーで色をコピーします。</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>キャプチャ開始時に撮った静止画の上で選択するので、開いたメニューやツールチップもそのまま写ります。タイマーのカウントダウンは画面が静止する前に行われます。</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>このデスクトップでは、アイコンはデスクトップ自身のウィンドウに属しているため、この設定は効果がありません。</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>ウィンドウのキャプチャ</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>ウィンドウの影を含める</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>透明な背景</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>ウィンドウを影と角の丸みごと、背後のデスクトップではなく透明な背景でキャプチャします。JPEGとBMPは透明に対応していないため、白い背景で書き出されます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>キャプチャ前のカウントダウン</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>キャプチャ時に音を鳴らす</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>撮影前にカウントダウンを入れ、メニューを開いたりホバー状態にしたりする時間を作ります。範囲とウィンドウでは、対象を選んだ後にカウントダウンが始まります。</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>システムのスクリーンショット</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>システムのスクリーンショット後にエディターを開く</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>監視するフォルダー</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>デスクトップ標準のスクリーンショットキー（Print）をそのまま使えます。Glimarkはスクリーンショットが保存されるフォルダーを監視し、新しいものをエディターで開きます。</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>値を小さくするとファイルは小さくなりますが、圧縮による劣化が増えます。100%はロスレスです。</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>値を小さくするとファイルは小さくなりますが、圧縮による劣化が増えます。</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>HiDPIのスクリーンショットは2×（144 dpi）で、アプリによっては半分のサイズで貼り付けられます。オンにすると、常に原寸のピクセルサイズで貼り付けます。鮮明さは変わりませんが、ドキュメント内では大きく表示されます。</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>これは画面ではなく保存されたファイルを読み取ります。Ctrl+Shift+Nでスクリーンショットを貼り付ける場合も同様です。このデスクトップではどのプログラムも画面を読み取れます。Glimarkは小さなテストキャプチャが成功するかだけを確認します。</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>アップデートのアドレスが安全ではありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>アップデートサーバーに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>アップデート情報を検証できませんでした。</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1を利用できます</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>現在のバージョンは%1です。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimarkは最新です</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>バージョン%1が最新のバージョンです。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>ダウンロードページを開けませんでした</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>描画の既定値</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>既定の色</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>既定の線の太さ</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>既定の矢印スタイル</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>テキストの既定値</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>既定の文字サイズ</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>ツールの既定値</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>隠し方</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>スポットライトの形</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>画像をエクスポート</translation>
    </message>
</context>
<context>
    <name>glimark::GeneralTab</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>新しい言語を適用するには、Glimarkを再起動してください。</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>タスクバーに表示</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>システムトレイに表示</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>少なくとも一方はオンにしておく必要があります。</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>起動時にようこそ画面を表示</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>キャプチャの履歴を残す</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>キャプチャの保存期間</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>各キャプチャは注釈とともにこのコンピューターに保存されるので、スタートウィンドウから開き直して編集を続けられます。データがコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>新しいキャプチャは追加されません。履歴にあるキャプチャは、履歴を空にするまで残ります。</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>履歴内のキャプチャ</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>履歴を空にする…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>履歴を空にしても、自分で保存した画像やドキュメントには影響しません。</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>履歴を空にしますか？</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>履歴にある%n件のキャプチャがすべてこのコンピューターから削除されます。この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>履歴を空にする</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1週間</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1か月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>履歴から削除</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>コピー済み</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>ヘルプを開けませんでした</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>%1に接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>メールアドレスが正しくないようです。</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>先にプライバシーポリシーに同意してください。</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>登録を完了できませんでした。しばらくしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>今後の予定をお知らせします</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Glimarkの新しいツール、修正、使い方のヒントをお届けします。スパムはなく、アカウントも不要で、いつでも登録を解除できます。</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>プライバシーポリシーに同意します</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>プライバシーポリシーを読む</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>メールアドレスは%1にのみ送信され、ほかには渡りません。スクリーンショットがコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>登録が完了しました</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>ありがとうございます。お伝えする価値のある情報があれば、ご連絡します。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Glimarkのお知らせ</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Glimarkへようこそ</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>権限を確認中…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>画面をキャプチャする準備ができました</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>画面収録の権限が必要です</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>権限を待っています…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>権限が付与されました</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Glimarkへようこそ</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>キャプチャ・注釈・共有</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Glimarkでできること</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>範囲、ウィンドウ、全画面をキャプチャ。</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>矢印、テキスト、図形、ハイライト、モザイクで注釈を付けられます。</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>結果を任意のアプリにドラッグしたり、コピー、保存、共有したりできます。</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimarkはシステムトレイに常駐します。アイコンをクリックすると、すべての操作を使えます。</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>最初のスクリーンショットを撮る</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>どこでも%1を押すと、範囲をキャプチャできます。</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>キャプチャしたい部分をドラッグすると、エディターで開き、すぐに注釈を付けられます。</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>今すぐ試す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>画面収録を許可</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>デスクトップの画面共有またはプライバシーの設定で、Glimarkに画面の収録を許可してください。</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>設定ですでに許可した場合は、変更を反映するためにGlimarkを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Glimarkを開き直す</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>キャプチャを始めるには、Glimarkを開き直してください。</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>権限がない場合は、デスクトップ標準のスクリーンショットキー（Print）を使い、設定で「システムのスクリーンショット後にエディターを開く」をオンにするか、Ctrl+Shift+Nでスクリーンショットを貼り付けてください。</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>このデスクトップでは、画面の取り込みに許可は必要ありません。スクリーンショットがコンピューターの外に出ることはありません。</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>クリックが背面に通るようになりました。ロックを解除するには、Glimarkのトレイアイコンまたは［ウィンドウ］メニューから「ピン留めのロックを解除」を選んでください。</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>ピン留めしたスクリーンショット</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>クリックを通過させる</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>スクリーンショットを撮りました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>ドラッグして共有</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>画像のサイズ変更</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>1辺は最大%1 px、全体で最大%2メガピクセルです。</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
</context>
<context>
    <name>glimark::SaveOptionsAccessory</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Glimarkドキュメントも保存</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>画像と同じ場所に.glimarkファイルを保存します。後で開き直して、注釈の編集を続けられます。</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>値を小さくするとファイルは小さくなりますが、圧縮による劣化が増えます。100%はロスレスです。</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>値を小さくするとファイルは小さくなりますが、圧縮による劣化が増えます。</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>画像をシャープにする</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>適用量</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープにする</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>ほかのプログラムがこのショートカットを使っているため、機能しません。別のショートカットを登録してください。</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>ショートカットをクリックして、新しいキーの組み合わせを押してください（修飾キーを含める必要があります）。</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>「範囲」と「ウィンドウ」では画面下部にバーが開き、範囲、ウィンドウ、全画面を切り替えられるので、ショートカットは1つで十分です。</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>最近のキャプチャ</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>履歴の設定…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>キャプチャは、削除するまでこのコンピューターにのみ保存されます。</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>キャプチャは、このコンピューターにのみ%n日間保存されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>最近のキャプチャはありません</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>新しいキャプチャを開始</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>キャプチャして、書き込んで、共有しましょう。最近のキャプチャがここに表示されます。</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>キャプチャして、書き込んで、共有しましょう。</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の検索結果はありません</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Glimark 2.0の新機能</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>なくなった機能はなく、ショートカットも変わっていません。いくつかのボタンの場所が変わっただけです。</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>上部のツールバー</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>コピー、保存、共有はウィンドウのツールバーにあります。ツールバーを右クリックすると、カスタマイズできます。</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>履歴とスタートウィンドウ</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>キャプチャはこのコンピューターに保存されるので、開き直して編集を続けられます。</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Glimarkドキュメント</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Ctrl+Shift+Sで.glimarkドキュメントとして保存すると、注釈を編集できる状態のまま残せます。</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7でテキストをコピー</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>画面の一部を選択して、そこにあるテキストやQRコードの内容をコピーします。</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>オプション：キャプチャ後、サムネイルが画面の隅に表示されます。設定 ▸ キャプチャでオンにしてください。</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>スクリーンショットを参照用として、ほかのウィンドウの前面に浮かべておけます。</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>下部のバーはどこへ？</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>元に戻す・やり直し</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>ツールバーの左側</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>コピー・保存・共有</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>ツールバーの右側</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>ドラッグして共有</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>ツールバー右端のスクリーンショットのサムネイル</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>編集 ▸ 削除、またはBackspaceキー</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>ズームと画像サイズ</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>下部のステータスバー（変更なし）</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>既定では、履歴には各キャプチャの元の画像が30日間保存されるため、開き直すとモザイクをかけた部分を元に戻せてしまいます。この機能は設定 ▸ 履歴でオフにできます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>画面をキャプチャして、スクリーンショットに書き込みます。</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>起動中のGlimarkでアクションを実行します（必要なら先に起動します）：%1。</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>開く画像またはGlimarkドキュメント。</translation>
    </message>
</context>
</TS>
