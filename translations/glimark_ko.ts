<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AnnotationExtrasOptions</name>
    <message>
        <source>Curve</source>
        <comment>arrow.curve</comment>
        <extracomment>Arrow option (toggle): bend the arrow into a curve, with a handle in the middle to adjust it.</extracomment>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>둥근 사각형</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>이미지를 열 수 없습니다</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>‘%1’ 파일이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” could not be read.</source>
        <translation>‘%1’ 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list of recent documents</source>
        <translation>최근 문서 목록을 업데이트할 수 없습니다</translation>
    </message>
    <message>
        <source>Other programs may not list this document as recent. %1</source>
        <translation>다른 프로그램에서는 이 문서가 최근 문서로 표시되지 않을 수 있습니다. %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more files weren&apos;t opened: Glimark opens at most %L1 files at a time.</source>
        <translation>
            <numerusform>파일 %Ln개를 더 열지 않았습니다. Glimark는 한 번에 최대 %L1개의 파일을 엽니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files couldn&apos;t be opened</source>
        <translation>일부 파일을 열 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>“%1” and %Ln more don&apos;t exist.</source>
        <translation>
            <numerusform>‘%1’ 외 %Ln개 파일이 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArrowHeadStyle</name>
    <message>
        <source>arrowhead.tapered</source>
        <extracomment>Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.</extracomment>
        <translation>뾰족</translation>
    </message>
    <message>
        <source>arrowhead.filled</source>
        <extracomment>Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.</extracomment>
        <translation>채움</translation>
    </message>
    <message>
        <source>arrowhead.open</source>
        <extracomment>Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the verb &apos;to open&apos;.</extracomment>
        <translation>V자</translation>
    </message>
    <message>
        <source>arrowhead.concave</source>
        <extracomment>Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.</extracomment>
        <translation>오목</translation>
    </message>
</context>
<context>
    <name>AutomationService</name>
    <message>
        <source>Unknown destination “%1”: use “editor”, “clipboard” or “file”.</source>
        <translation>알 수 없는 대상 ‘%1’입니다. ‘editor’, ‘clipboard’, ‘file’ 중 하나를 사용하세요.</translation>
    </message>
    <message>
        <source>There are no captures in the history yet.</source>
        <translation>기록에 아직 캡처가 없습니다.</translation>
    </message>
    <message>
        <source>Glimark is quitting.</source>
        <translation>Glimark를 종료하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>CanvasArea</name>
    <message>
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Obscured area</source>
        <translation>가린 영역</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>Freehand drawing</source>
        <translation>자유 그리기</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>no annotations</source>
        <translation>주석 없음</translation>
    </message>
    <message>
        <source>1 annotation</source>
        <translation>주석 1개</translation>
    </message>
    <message>
        <source>Screenshot, %1 by %2 pixels</source>
        <translation>스크린샷, %1×%2픽셀</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>주석 텍스트</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations</source>
        <translation>
            <numerusform>주석 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureAction</name>
    <message>
        <source>Capture Region</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>창 캡처</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>맨 앞 창 캡처</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>전체 화면 캡처</translation>
    </message>
    <message>
        <source>Recapture Last Region</source>
        <translation>마지막 영역 다시 캡처</translation>
    </message>
    <message>
        <source>Copy Text from Region</source>
        <translation>영역에서 텍스트 복사</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
</context>
<context>
    <name>CaptureCountdown</name>
    <message>
        <source>Esc to cancel</source>
        <translation>Esc 키를 눌러 취소</translation>
    </message>
</context>
<context>
    <name>CaptureEngine</name>
    <message>
        <source>No display was found.</source>
        <translation>디스플레이를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No front window was found.</source>
        <translation>맨 앞 창을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t crop the selected region.</source>
        <translation>선택한 영역을 잘라낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The window is not on the screen.</source>
        <translation>창이 화면에 없습니다.</translation>
    </message>
</context>
<context>
    <name>CaptureHistory</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>문서를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CaptureService</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>클립보드에 이미지가 없습니다</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>붙여넣은 이미지</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Use System Screenshots…</source>
        <translation>시스템 스크린샷 사용…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording permission to grant. Make sure Glimark runs in an X11 session (not Wayland) and that no screen-sharing or privacy setting of the desktop blocks it.</source>
        <translation>이 데스크톱에는 허용할 화면 기록 권한이 없습니다. Glimark가 (Wayland가 아닌) X11 세션에서 실행 중인지, 데스크톱의 화면 공유 또는 개인 정보 설정이 Glimark를 차단하지 않는지 확인하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen</source>
        <translation>화면을 캡처할 수 없습니다</translation>
    </message>
    <message>
        <source>If this is the first time with this version, make sure Glimark runs in an X11 session and that the desktop&apos;s screen-sharing or privacy settings allow it to read the screen, then restart the app.</source>
        <translation>이 버전을 처음 사용하는 경우, Glimark가 X11 세션에서 실행 중이고 데스크톱의 화면 공유 또는 개인 정보 설정에서 화면 읽기를 허용하는지 확인한 다음 앱을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t capture this way? Keep using the desktop&apos;s own screenshot key (Print) and Glimark will open each screenshot in the editor, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>이 방법으로 캡처할 수 없나요? 데스크톱 자체의 스크린샷 키(Print)를 계속 사용하면 Glimark가 각 스크린샷을 편집기에서 엽니다. Ctrl+Shift+N으로 스크린샷을 붙여넣을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>세부 정보:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
</context>
<context>
    <name>CollageService</name>
    <message>
        <source>Choose images</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Collage</source>
        <translation>콜라주</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>Custom color</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>밝은 회색</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍색</translation>
    </message>
</context>
<context>
    <name>ColorPanel</name>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>ContextualToolbar</name>
    <message>
        <source>More colors</source>
        <translation>다른 색</translation>
    </message>
    <message>
        <source>Line width %1 pixels</source>
        <translation>선 두께 %1픽셀</translation>
    </message>
    <message>
        <source>Custom width (px)</source>
        <translation>사용자 지정 두께(px)</translation>
    </message>
    <message>
        <source>Custom width in pixels</source>
        <translation>사용자 지정 두께(픽셀 단위)</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Select an item to edit it</source>
        <translation>편집할 항목을 선택하세요</translation>
    </message>
    <message>
        <source>Click to place an image</source>
        <translation>클릭하여 이미지 배치</translation>
    </message>
    <message>
        <source>Double-headed</source>
        <translation>양방향</translation>
    </message>
    <message>
        <source>Outline</source>
        <comment>shape.outline</comment>
        <extracomment>Shape style: only the outline is drawn. Pairs with shape.filled.</extracomment>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Filled</source>
        <comment>shape.filled</comment>
        <extracomment>Shape style: the rectangle/ellipse is filled with color. Pairs with shape.outline — NOT the arrow head style.</extracomment>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Crop width</source>
        <translation>자르기 너비</translation>
    </message>
    <message>
        <source>Crop height</source>
        <translation>자르기 높이</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>비율 고정</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>이미지 크기 조정…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>어둡기</translation>
    </message>
    <message>
        <source>Strength. For passwords, use Solid: it hides everything.</source>
        <translation>강도입니다. 비밀번호에는 ‘단색’을 사용하세요. 모든 내용을 가립니다.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
</context>
<context>
    <name>CropAspect</name>
    <message>
        <source>Free</source>
        <translation>자유</translation>
    </message>
</context>
<context>
    <name>Direct</name>
    <message>
        <source>updates.check</source>
        <extracomment>Menu item and settings row that looks for a newer version of the program.</extracomment>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>updates.automatic</source>
        <extracomment>Settings toggle: look for a newer version by itself once a day.</extracomment>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>updates.checkNow</source>
        <extracomment>Settings button that looks for a newer version right away.</extracomment>
        <translation>지금 확인</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the document</source>
        <translation>문서를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the Glimark document next to the image</source>
        <translation>이미지 옆에 Glimark 문서를 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the document</source>
        <translation>문서를 열 수 없습니다</translation>
    </message>
    <message>
        <source>This document comes from a newer version of Glimark</source>
        <translation>이 문서는 최신 버전의 Glimark에서 만들어졌습니다</translation>
    </message>
    <message>
        <source>It has been opened as a copy, so saving won&apos;t remove anything this version doesn&apos;t understand. To keep editing the original, update Glimark.</source>
        <translation>사본으로 열었으므로, 저장해도 이 버전이 인식하지 못하는 내용이 사라지지 않습니다. 원본을 계속 편집하려면 Glimark를 업데이트하세요.</translation>
    </message>
    <message>
        <source>One annotation in this document couldn&apos;t be read and was left out.</source>
        <translation>이 문서의 주석 1개를 읽을 수 없어 제외했습니다.</translation>
    </message>
    <message>
        <source>Some annotations couldn&apos;t be read</source>
        <translation>일부 주석을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The document has been opened as a copy, so saving won&apos;t overwrite the original.</source>
        <translation>문서를 사본으로 열었으므로, 저장해도 원본을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Images and Glimark documents (%1)</source>
        <translation>이미지 및 Glimark 문서(%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n annotations in this document couldn&apos;t be read and were left out.</source>
        <translation>
            <numerusform>이 문서의 주석 %n개를 읽을 수 없어 제외했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>드래그하여 공유</translation>
    </message>
</context>
<context>
    <name>EditorStatusBar</name>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>확대/축소 비율</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Document size in real pixels and its resolution. HiDPI captures are 2× (144 dpi) and some apps paste them at half size — turn on “Copy to clipboard at full size” in Settings ▸ Capture to always paste at 1×.</source>
        <translation>실제 픽셀 기준의 문서 크기와 해상도입니다. HiDPI 캡처는 2×(144 dpi)이며, 일부 앱은 절반 크기로 붙여넣습니다. 항상 1×로 붙여넣으려면 설정 ▸ 캡처에서 ‘클립보드에 원본 크기로 복사’를 켜세요.</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>이미지 크기 조정…</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 dpi</source>
        <translation>%1 × %2 px · %3 dpi</translation>
    </message>
    <message>
        <source>%1 by %2 pixels, %3 dpi</source>
        <translation>%1×%2픽셀, %3 dpi</translation>
    </message>
</context>
<context>
    <name>EditorTabHost</name>
    <message>
        <source>New Tab</source>
        <translation>새 탭</translation>
    </message>
</context>
<context>
    <name>EditorToolbar</name>
    <message>
        <source>New Capture</source>
        <translation>새 캡처</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Live Text</source>
        <translation>라이브 텍스트</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>이미지 크기 조정…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>이미지에서 텍스트 복사</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>이미지 열기…</translation>
    </message>
    <message>
        <source>Blank Canvas</source>
        <translation>빈 캔버스</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>새 콜라주…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>나란히</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>위아래로</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>도구 모음 사용자 지정…</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>Blank Canvas</source>
        <translation>빈 캔버스</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the image</source>
        <translation>이미지를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ExportPanels</name>
    <message>
        <source>Save as Document</source>
        <translation>문서로 저장</translation>
    </message>
    <message>
        <source>Glimark Document (*.%1)</source>
        <translation>Glimark 문서(*.%1)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the image</source>
        <translation>이미지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t share the image</source>
        <translation>이미지를 공유할 수 없습니다</translation>
    </message>
    <message>
        <source>Open in Default Application</source>
        <translation>기본 애플리케이션으로 열기</translation>
    </message>
    <message>
        <source>Send by E-mail…</source>
        <translation>이메일로 보내기…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another format, or make the image smaller.</source>
        <translation>%1 이미지는 너비와 높이가 각각 최대 %2픽셀이어야 하지만, 이 이미지는 %3×%4픽셀입니다. 다른 형식을 선택하거나 이미지를 더 작게 만드세요.</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be encoded as %1.</source>
        <translation>이미지를 %1 형식으로 인코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>클립보드에 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>Another program kept the clipboard. Try copying again.</source>
        <translation>다른 프로그램이 클립보드를 유지했습니다. 다시 복사해 보세요.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>There isn&apos;t enough space on the disk to save “%1”. Free some space and try again.</source>
        <translation>디스크 공간이 부족하여 ‘%1’ 파일을 저장할 수 없습니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to save “%1” in this folder.</source>
        <translation>이 폴더에 ‘%1’ 파일을 저장할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open “%1”.</source>
        <translation>‘%1’ 파일을 열 권한이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be saved because the disk is read-only.</source>
        <translation>디스크가 읽기 전용이므로 ‘%1’ 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder for “%1” doesn&apos;t exist.</source>
        <translation>‘%1’ 파일을 저장할 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>“%1” doesn&apos;t exist.</source>
        <translation>‘%1’ 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The name “%1” is too long.</source>
        <translation>‘%1’ 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>“%1” is too large for this disk.</source>
        <translation>‘%1’ 파일이 이 디스크에 저장하기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>“%1” is too large to open.</source>
        <translation>‘%1’ 파일이 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved (%2).</source>
        <translation>‘%1’ 파일을 저장할 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be read (%2).</source>
        <translation>‘%1’ 파일을 읽을 수 없습니다(%2).</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>No file manager could be started to show the folder “%1”. Install a file manager, or open the folder yourself.</source>
        <translation>‘%1’ 폴더를 표시할 파일 관리자를 시작할 수 없습니다. 파일 관리자를 설치하거나 폴더를 직접 여세요.</translation>
    </message>
</context>
<context>
    <name>FlattenService</name>
    <message>
        <source>Couldn&apos;t prepare the image</source>
        <translation>이미지를 준비할 수 없습니다</translation>
    </message>
    <message>
        <source>The image couldn&apos;t be rendered with its annotations, so nothing was exported. Your work is still open — try again, or crop the image to make it smaller.</source>
        <translation>주석이 포함된 이미지를 렌더링할 수 없어 아무것도 내보내지 않았습니다. 작업 내용은 그대로 열려 있습니다. 다시 시도하거나 이미지를 잘라서 크기를 줄이세요.</translation>
    </message>
</context>
<context>
    <name>FrameOptionsBar</name>
    <message>
        <source>Padding</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>모서리 반경</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Shown on the canvas and applied when you copy, save, drag or share. The capture itself isn&apos;t changed.</source>
        <translation>캔버스에 표시되며 복사, 저장, 드래그, 공유할 때 적용됩니다. 캡처 자체는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>가로세로 비율</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>Apply to new captures</source>
        <translation>새 캡처에 적용</translation>
    </message>
    <message>
        <source>New captures open with this frame and watermark. Off by default, so captures stay exactly as taken.</source>
        <translation>새 캡처가 이 프레임과 워터마크가 적용된 상태로 열립니다. 기본값은 꺼짐이므로 캡처는 찍은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
</context>
<context>
    <name>FrameStyle</name>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>노을</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>바이올렛</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>바다</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>그래파이트</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>안개</translation>
    </message>
</context>
<context>
    <name>GlimarkDocument</name>
    <message>
        <source>This document was created with a newer version of Glimark. Update Glimark to open it.</source>
        <translation>이 문서는 최신 버전의 Glimark에서 만들어졌습니다. 문서를 열려면 Glimark를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete.</source>
        <translation>문서가 손상되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>The document holds more annotations than Glimark can open (at most %L1 annotations and %L2 drawn points).</source>
        <translation>문서에 Glimark가 열 수 있는 것보다 많은 주석이 있습니다(주석 최대 %L1개, 그린 점 최대 %L2개).</translation>
    </message>
    <message>
        <source>The document&apos;s image is too large to open (at most %L1 megapixels).</source>
        <translation>문서의 이미지가 너무 커서 열 수 없습니다(최대 %L1메가픽셀).</translation>
    </message>
</context>
<context>
    <name>HotKeyRecorderView</name>
    <message>
        <source>Click and press the new shortcut</source>
        <translation>클릭한 다음 새 단축키를 누르세요</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>단축키 입력…</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>이미 사용 중: %1</translation>
    </message>
</context>
<context>
    <name>ImageBounds</name>
    <message>
        <source>The image is too large for Glimark (at most %L1 megapixels, and %L2 pixels on a side).</source>
        <translation>이미지가 너무 커서 Glimark에서 열 수 없습니다(최대 %L1메가픽셀, 한 변 %L2픽셀).</translation>
    </message>
</context>
<context>
    <name>ImageFileChooser</name>
    <message>
        <source>Choose an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The images placed in one document can take at most %L1 MB together.</source>
        <translation>한 문서에 배치한 이미지는 합쳐서 최대 %L1MB까지 가능합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t place the image</source>
        <translation>이미지를 배치할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ImageOpenPanel</name>
    <message>
        <source>Images (%1)</source>
        <translation>이미지(%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsSheet</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>이미지 크기 조정…</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu still work.</source>
        <translation>캔버스에서 문자 키를 누르면 도구가 바뀝니다. 도구 메뉴의 %1 단축키도 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LinkToast</name>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>링크를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LiveTextOverlay</name>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Copy QR Code</source>
        <translation>QR 코드 복사</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>코드 복사</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>코드 내용을 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the link</source>
        <translation>링크를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>클립보드에 복사할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LiveTextStatusBadge</name>
    <message>
        <source>Analyzing text…</source>
        <translation>텍스트 분석 중…</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>이 이미지에 텍스트가 없습니다</translation>
    </message>
    <message>
        <source>Live Text isn&apos;t available on this computer</source>
        <translation>이 컴퓨터에서는 라이브 텍스트를 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LogoChooser</name>
    <message>
        <source>Choose an image for your watermark. Glimark keeps its own copy.</source>
        <translation>워터마크로 사용할 이미지를 선택하세요. Glimark가 이미지의 사본을 따로 보관합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t use this image as a watermark</source>
        <translation>이 이미지를 워터마크로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>메뉴 지우기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>New Blank Canvas</source>
        <translation>새 빈 캔버스</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>클립보드에서 새로 만들기</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Save as Glimark Document…</source>
        <translation>Glimark 문서로 저장…</translation>
    </message>
    <message>
        <source>Export As…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark 종료</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>공유…</translation>
    </message>
    <message>
        <source>Copy Text from Image</source>
        <translation>이미지에서 텍스트 복사</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Hide Options Bar</source>
        <translation>옵션 막대 숨기기</translation>
    </message>
    <message>
        <source>Show Options Bar</source>
        <translation>옵션 막대 표시</translation>
    </message>
    <message>
        <source>Hide Live Text</source>
        <translation>라이브 텍스트 숨기기</translation>
    </message>
    <message>
        <source>Show Live Text</source>
        <translation>라이브 텍스트 표시</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>도구 모음 사용자 지정…</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>전체 화면(디스플레이 선택)…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>빠른 캡처</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>영역을 클립보드로</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>영역을 파일로</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>전체 화면을 클립보드로</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>전체 화면을 파일로</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>캡처(&amp;C)</translation>
    </message>
    <message>
        <source>New Collage — Side by side</source>
        <translation>새 콜라주 — 나란히</translation>
    </message>
    <message>
        <source>New Collage — Stacked</source>
        <translation>새 콜라주 — 위아래로</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>이미지(&amp;I)</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Resize Image…</source>
        <translation>이미지 크기 조정…</translation>
    </message>
    <message>
        <source>Sharpen…</source>
        <translation>선명하게…</translation>
    </message>
    <message>
        <source>Crop…</source>
        <translation>자르기…</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>시작 창</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Glimark Help</source>
        <translation>Glimark 도움말</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Glimark 2.0의 새로운 기능…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimark 정보</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>고정된 스크린샷 잠금 해제</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>고정된 스크린샷 닫기</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>윈도우 닫기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
</context>
<context>
    <name>ObscureStyle</name>
    <message>
        <source>Pixelate</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>줄무늬</translation>
    </message>
</context>
<context>
    <name>PostCaptureRouter</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the default save folder</source>
        <translation>기본 저장 폴더에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Too many captures were waiting for the folder, so some were not kept for it.</source>
        <translation>폴더에 저장되기를 기다리는 캡처가 너무 많아 일부는 폴더용으로 보관되지 않았습니다.</translation>
    </message>
    <message>
        <source>Kept only in the history: %L1</source>
        <translation>기록에만 보관됨: %L1</translation>
    </message>
    <message>
        <source>Kept until Glimark next starts, then saved to the folder: %L1</source>
        <translation>다음에 Glimark가 시작될 때까지 보관한 후 폴더에 저장: %L1</translation>
    </message>
    <message>
        <source>Lost: %L1</source>
        <translation>손실됨: %L1</translation>
    </message>
</context>
<context>
    <name>QuitCommand</name>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark 종료</translation>
    </message>
</context>
<context>
    <name>RecentlyUsedFile</name>
    <message>
        <source>The recently used files list is not an XBEL file.</source>
        <translation>최근 사용한 파일 목록이 XBEL 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The recently used files list is too large to update.</source>
        <translation>최근 사용한 파일 목록이 너무 커서 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder of the recently used files list could not be created.</source>
        <translation>최근 사용한 파일 목록의 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The recently used files list holds damaged text and was left as it is.</source>
        <translation>최근 사용한 파일 목록에 손상된 텍스트가 있어 그대로 두었습니다.</translation>
    </message>
</context>
<context>
    <name>SaveFormatButton</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>저장 형식</translation>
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
        <translation>클래식</translation>
    </message>
    <message>
        <source>style.preset.thinBlue</source>
        <extracomment>Saved style: a thin blue arrow with an open head</extracomment>
        <translation>얇은 파랑</translation>
    </message>
    <message>
        <source>style.preset.curvedOrange</source>
        <extracomment>Saved style: a curved orange arrow with a filled head</extracomment>
        <translation>곡선 주황</translation>
    </message>
    <message>
        <source>style.preset.title</source>
        <extracomment>Saved style: large bold pink text for headings</extracomment>
        <translation>제목</translation>
    </message>
    <message>
        <source>style.preset.note</source>
        <extracomment>Saved style: plain dark text for short notes</extracomment>
        <translation>메모</translation>
    </message>
    <message>
        <source>style.preset.onDark</source>
        <extracomment>Saved style: bold white text that reads on dark pictures</extracomment>
        <translation>어두운 배경용</translation>
    </message>
    <message>
        <source>style.preset.pinkFrame</source>
        <extracomment>Saved style: a pink rectangle or ellipse outline</extracomment>
        <translation>분홍 테두리</translation>
    </message>
    <message>
        <source>style.preset.thinBlueFrame</source>
        <extracomment>Saved style: a thin blue rectangle or ellipse outline</extracomment>
        <translation>얇은 파랑 테두리</translation>
    </message>
</context>
<context>
    <name>SavedStyleMenu</name>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>No saved styles</source>
        <translation>저장된 스타일 없음</translation>
    </message>
    <message>
        <source>Save Current Style…</source>
        <translation>현재 스타일 저장…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Restore Default Styles</source>
        <translation>기본 스타일 복원</translation>
    </message>
    <message>
        <source>Save Style</source>
        <translation>스타일 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Rename Style</source>
        <translation>스타일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>ScreenAccessPermission</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>This desktop has no screen-recording setting: Glimark reads the screen through the X server. If capturing fails, sign in to an X11 session (not Wayland) and reopen Glimark.</source>
        <translation>이 데스크톱에는 화면 기록 설정이 없습니다. Glimark는 X 서버를 통해 화면을 읽습니다. 캡처가 실패하면 (Wayland가 아닌) X11 세션으로 로그인한 후 Glimark를 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>ScreenGrabber</name>
    <message>
        <source>There is no connection to the X server.</source>
        <translation>X 서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The area lies outside the screen.</source>
        <translation>영역이 화면 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Screens of colour depth %1 cannot be captured.</source>
        <translation>색 농도가 %1인 화면은 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>The X server refused the screen image (error %1).</source>
        <translation>X 서버가 화면 이미지를 거부했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>The X server sent an incomplete screen image.</source>
        <translation>X 서버가 불완전한 화면 이미지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Not enough memory for the screen image.</source>
        <translation>화면 이미지를 위한 메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>ShareTargets</name>
    <message>
        <source>No application is set up to open PNG images.</source>
        <translation>PNG 이미지를 열도록 설정된 애플리케이션이 없습니다.</translation>
    </message>
    <message>
        <source>The e-mail program could not be started.</source>
        <translation>이메일 프로그램을 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SheetButtons</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>A path is longer than any file&apos;s path can be.</source>
        <translation>파일 경로가 될 수 있는 길이보다 긴 경로가 있습니다.</translation>
    </message>
</context>
<context>
    <name>StampKind</name>
    <message>
        <source>Check</source>
        <translation>체크</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>가위표</translation>
    </message>
    <message>
        <source>stamp.exclamation</source>
        <extracomment>Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of exclaiming.</extracomment>
        <translation>느낌표</translation>
    </message>
    <message>
        <source>stamp.question</source>
        <extracomment>Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being asked.</extracomment>
        <translation>물음표</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>별</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
</context>
<context>
    <name>StartWindowController</name>
    <message>
        <source>No image on the clipboard</source>
        <translation>클립보드에 이미지가 없습니다</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>붙여넣은 이미지</translation>
    </message>
    <message>
        <source>Search Captures</source>
        <translation>캡처 검색</translation>
    </message>
</context>
<context>
    <name>SystemScreenshotWatcher</name>
    <message>
        <source>Choose the folder where the system saves screenshots (usually the Desktop).</source>
        <translation>시스템이 스크린샷을 저장하는 폴더를 선택하세요(보통 바탕 화면).</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>이 폴더 사용</translation>
    </message>
</context>
<context>
    <name>TextCopier</name>
    <message>
        <source>Recognizing text…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message>
        <source>Couldn&apos;t recognize text</source>
        <translation>텍스트를 인식할 수 없습니다</translation>
    </message>
    <message>
        <source>Text copied to clipboard</source>
        <translation>텍스트를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>QR code link copied</source>
        <translation>QR 코드 링크를 복사했습니다</translation>
    </message>
    <message>
        <source>Code content copied to clipboard</source>
        <translation>코드 내용을 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>텍스트를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to the clipboard</source>
        <translation>클립보드에 복사할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>tool.pen</source>
        <comment>Editor tool for freehand drawing with the mouse, like a pencil. Not a vector or Bezier pen; the word for pencil usually fits best.</comment>
        <translation>연필</translation>
    </message>
    <message>
        <source>tool.spotlight</source>
        <comment>Editor tool that dims the whole image except one chosen area, like a stage spotlight. Not the system&apos;s search feature.</comment>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>스티커</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>tool.magnifier</source>
        <comment>Editor tool that places a loupe on the image showing the area under it enlarged 2x, 3x or 4x. Not the zoom of the window.</comment>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>tool.frame</source>
        <comment>Editor tool that presents the screenshot on a gradient, colour or transparent background with margin, rounded corners, shadow and an optional watermark. Not a picture-frame mark, not a video frame.</comment>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>ToolSidebar</name>
    <message>
        <source>Current color</source>
        <translation>현재 색</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizeDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>도구 모음 사용자 지정</translation>
    </message>
    <message>
        <source>Choose the items of the editor toolbar. The arrangement applies to every editor window.</source>
        <translation>편집기 도구 모음에 표시할 항목을 선택하세요. 이 배치는 모든 편집기 창에 적용됩니다.</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>사용 가능한 항목</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Add →</source>
        <translation>추가 →</translation>
    </message>
    <message>
        <source>← Remove</source>
        <translation>← 제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Glimark</source>
        <translation>Glimark 열기</translation>
    </message>
    <message>
        <source>Start Window</source>
        <translation>시작 창</translation>
    </message>
    <message>
        <source>Full Screen on…</source>
        <translation>전체 화면(디스플레이 선택)…</translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation>빠른 캡처</translation>
    </message>
    <message>
        <source>Region to Clipboard</source>
        <translation>영역을 클립보드로</translation>
    </message>
    <message>
        <source>Region to File</source>
        <translation>영역을 파일로</translation>
    </message>
    <message>
        <source>Full Screen to Clipboard</source>
        <translation>전체 화면을 클립보드로</translation>
    </message>
    <message>
        <source>Full Screen to File</source>
        <translation>전체 화면을 파일로</translation>
    </message>
    <message>
        <source>Capture Timer</source>
        <translation>캡처 타이머</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Open Image…</source>
        <translation>이미지 열기…</translation>
    </message>
    <message>
        <source>New from Clipboard</source>
        <translation>클립보드에서 새로 만들기</translation>
    </message>
    <message>
        <source>New Collage…</source>
        <translation>새 콜라주…</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>나란히</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>위아래로</translation>
    </message>
    <message>
        <source>Unlock Pinned Screenshots</source>
        <translation>고정된 스크린샷 잠금 해제</translation>
    </message>
    <message>
        <source>Close Pinned Screenshots</source>
        <translation>고정된 스크린샷 닫기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimark 정보</translation>
    </message>
    <message>
        <source>What&apos;s New in Glimark 2.0…</source>
        <translation>Glimark 2.0의 새로운 기능…</translation>
    </message>
    <message>
        <source>Glimark news…</source>
        <translation>Glimark 소식…</translation>
    </message>
    <message>
        <source>Welcome &amp; Permissions…</source>
        <translation>시작하기 및 권한…</translation>
    </message>
    <message>
        <source>Quit Glimark</source>
        <translation>Glimark 종료</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesAlert</name>
    <message>
        <source>Do you want to save your annotations?</source>
        <translation>주석을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>WatermarkOptions</name>
    <message>
        <source>Watermark</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>워터마크 텍스트</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>로고 선택…</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>WatermarkPosition</name>
    <message>
        <source>Top left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>바둑판식</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started to open “%1”. Install or set up a default browser, or copy the address into one.</source>
        <translation>‘%1’을(를) 열 웹 브라우저를 시작할 수 없습니다. 기본 브라우저를 설치하거나 설정하거나, 주소를 브라우저에 복사하세요.</translation>
    </message>
</context>
<context>
    <name>glimark::AboutController</name>
    <message>
        <source>Capture · annotate · share</source>
        <translation>캡처 · 주석 · 공유</translation>
    </message>
    <message>
        <source>Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local history you can search and reopen.</source>
        <translation>Glimark는 영역, 창 또는 전체 화면의 스크린샷을 찍고, 그 위에 표시를 더한 다음 결과물을 복사, 저장, 드래그, 공유하거나 화면에 고정할 수 있게 해 줍니다. 모든 캡처는 로컬 기록에 남아 검색하고 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Key features</source>
        <translation>주요 기능</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>영역, 창 또는 전체 화면을 캡처합니다.</translation>
    </message>
    <message>
        <source>Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.</source>
        <translation>화살표, 텍스트, 도형, 형광펜, 모자이크 등 14가지 도구로 주석을 답니다.</translation>
    </message>
    <message>
        <source>Open the editor automatically after a screenshot.</source>
        <translation>스크린샷을 찍은 후 편집기를 자동으로 엽니다.</translation>
    </message>
    <message>
        <source>Combine captures into side-by-side or stacked collages.</source>
        <translation>캡처를 나란히 또는 위아래로 배치한 콜라주로 합칩니다.</translation>
    </message>
    <message>
        <source>Made by Quorvanta</source>
        <translation>제작: Quorvanta</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium.</source>
        <translation>Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp, libsodium을 사용해 만들었습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>About Glimark</source>
        <translation>Glimark 정보</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureHistory</name>
    <message>
        <source>The image couldn&apos;t be encoded.</source>
        <translation>이미지를 인코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the history</source>
        <translation>기록에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Recent captures or changes may be missing from the history.</source>
        <translation>최근 캡처나 변경 사항이 기록에 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the capture in its folder</source>
        <translation>캡처를 폴더에서 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the history folder</source>
        <translation>기록 폴더를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureModeBar</name>
    <message>
        <source>Region</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Capture</source>
        <extracomment>Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.</extracomment>
        <translation>캡처</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureOverlay</name>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Select the area to capture. Drag, or use arrow keys to move and Shift-arrows to resize. Press Return to capture, Escape to cancel.</source>
        <translation>캡처할 영역을 선택하세요. 드래그하거나, 화살표 키로 이동하고 Shift+화살표 키로 크기를 조정하세요. Return 키를 누르면 캡처하고 Escape 키를 누르면 취소합니다.</translation>
    </message>
    <message>
        <source>Press 1, 2 or 3 to switch between region, window and full screen.</source>
        <translation>1, 2, 3 키를 눌러 영역, 창, 전체 화면 간에 전환합니다.</translation>
    </message>
    <message>
        <source>Press C to copy the color under the pointer.</source>
        <translation>C 키를 누르면 포인터 아래의 색을 복사합니다.</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureSelectionView</name>
    <message>
        <source>Selection ready. Drag the handles or use the arrow keys to adjust it, then press Return to capture.</source>
        <translation>선택 영역이 준비되었습니다. 핸들을 드래그하거나 화살표 키로 조정한 다음 Return 키를 눌러 캡처하세요.</translation>
    </message>
    <message>
        <source>Copied color %1</source>
        <translation>%1 색을 복사했습니다</translation>
    </message>
</context>
<context>
    <name>glimark::CaptureTab</name>
    <message>
        <source>After capturing</source>
        <translation>캡처 후</translation>
    </message>
    <message>
        <source>Show a quick access thumbnail</source>
        <translation>빠른 액세스 썸네일 표시</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Thumbnail position</source>
        <translation>썸네일 위치</translation>
    </message>
    <message>
        <source>Open the editor</source>
        <translation>편집기 열기</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Choose what happens right after you take a screenshot. “Save to file” uses your default save folder when set.</source>
        <translation>스크린샷을 찍은 직후의 동작을 선택하세요. ‘파일로 저장’은 기본 저장 폴더가 설정되어 있으면 그 폴더를 사용합니다.</translation>
    </message>
    <message>
        <source>The thumbnail waits in a corner for a few seconds: drag it into any app, or use its buttons to copy, save, annotate or pin the screenshot. While it&apos;s on, Annotate opens the editor.</source>
        <translation>썸네일이 몇 초 동안 화면 모서리에 표시됩니다. 아무 앱으로나 드래그하거나, 버튼을 사용해 스크린샷을 복사, 저장, 주석 달기, 고정할 수 있습니다. 이 옵션이 켜져 있으면 ‘주석’ 버튼이 편집기를 엽니다.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>기본 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Default save folder</source>
        <translation>기본 저장 폴더</translation>
    </message>
    <message>
        <source>Auto-copy to clipboard after saving</source>
        <translation>저장 후 클립보드에 자동 복사</translation>
    </message>
    <message>
        <source>Copy to clipboard at full size (1×)</source>
        <translation>클립보드에 원본 크기로 복사(1×)</translation>
    </message>
    <message>
        <source>Region capture</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Adjust the selection before capturing</source>
        <translation>캡처 전에 선택 영역 조정</translation>
    </message>
    <message>
        <source>After dragging, the selection keeps its handles so you can resize or move it. Press Return or Space, or double-click inside it, to capture — handy for catching the right frame of a video.</source>
        <translation>드래그한 후에도 선택 영역에 핸들이 남아 있어 크기를 조정하거나 옮길 수 있습니다. Return 키나 Space 키를 누르거나 영역 안을 더블클릭하면 캡처합니다. 동영상에서 원하는 장면을 잡을 때 편리합니다.</translation>
    </message>
    <message>
        <source>While capturing</source>
        <translation>캡처하는 동안</translation>
    </message>
    <message>
        <source>Show a magnifier while selecting</source>
        <translation>선택하는 동안 돋보기 표시</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting</source>
        <translation>선택하는 동안 화면 정지</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>바탕 화면 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Shows the pixels under the pointer with its position and color, and the size of the selection in pixels. Press C to copy the color.</source>
        <translation>포인터 아래의 픽셀을 위치 및 색과 함께 보여 주고, 선택 영역의 크기를 픽셀 단위로 표시합니다. C 키를 누르면 색을 복사합니다.</translation>
    </message>
    <message>
        <source>You select on a still image taken when the capture starts, so open menus and tooltips stay in the shot. The timer counts down before the screen freezes.</source>
        <translation>캡처가 시작될 때 찍은 정지 이미지 위에서 선택하므로, 열려 있는 메뉴와 도구 설명도 그대로 찍힙니다. 타이머는 화면이 정지되기 전에 카운트다운합니다.</translation>
    </message>
    <message>
        <source>On this desktop the icons belong to the desktop&apos;s own window, so this setting has no effect here.</source>
        <translation>이 데스크톱에서는 아이콘이 데스크톱 자체 창에 속하므로 이 설정은 효과가 없습니다.</translation>
    </message>
    <message>
        <source>Window capture</source>
        <translation>창 캡처</translation>
    </message>
    <message>
        <source>Include the window shadow</source>
        <translation>창 그림자 포함</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>투명 배경</translation>
    </message>
    <message>
        <source>Captures the window with its shadow and rounded corners, on transparency instead of the desktop behind it. JPEG and BMP have no transparency, so those export on white.</source>
        <translation>창을 그림자와 둥근 모서리까지 포함해, 뒤에 있는 바탕 화면 대신 투명한 배경 위에 캡처합니다. JPEG와 BMP는 투명도를 지원하지 않으므로 흰색 배경으로 내보냅니다.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Countdown before capturing</source>
        <translation>캡처 전 카운트다운</translation>
    </message>
    <message>
        <source>Play sound when capturing</source>
        <translation>캡처할 때 소리 재생</translation>
    </message>
    <message>
        <source>Adds a countdown before the shot — time to open a menu or trigger a hover state. For region and window, the countdown starts after you pick the area.</source>
        <translation>촬영 전에 카운트다운을 넣어 메뉴를 열거나 마우스를 올린 상태를 만들 시간을 줍니다. 영역과 창은 대상을 고른 후에 카운트다운이 시작됩니다.</translation>
    </message>
    <message>
        <source>System screenshots</source>
        <translation>시스템 스크린샷</translation>
    </message>
    <message>
        <source>Open editor after a system screenshot</source>
        <translation>시스템 스크린샷 후 편집기 열기</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>감시 폴더</translation>
    </message>
    <message>
        <source>Keep using the desktop&apos;s own screenshot key (Print) — Glimark watches the folder where screenshots are saved and opens each new one in the editor.</source>
        <translation>데스크톱 자체의 스크린샷 키(Print)를 계속 사용하세요. Glimark가 스크린샷이 저장되는 폴더를 감시하다가 새 스크린샷을 편집기에서 엽니다.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>값이 낮을수록 파일은 작아지지만 압축으로 인한 손상이 많아집니다. 100%는 무손실입니다.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>값이 낮을수록 파일은 작아지지만 압축으로 인한 손상이 많아집니다.</translation>
    </message>
    <message>
        <source>HiDPI screenshots are 2× (144 dpi) and some apps paste them at half size. Turn this on to always paste at full pixel size — just as sharp, but the image lands larger in the document.</source>
        <translation>HiDPI 스크린샷은 2×(144 dpi)이며, 일부 앱은 절반 크기로 붙여넣습니다. 이 옵션을 켜면 항상 원본 픽셀 크기로 붙여넣습니다. 선명도는 같지만 문서에서 이미지가 더 크게 들어갑니다.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A countdown of %1 seconds, as short as the language allows.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>This reads the saved files, not the screen — as does pasting a screenshot with Ctrl+Shift+N. On this desktop any program may read the screen; Glimark only checks that a tiny test capture works.</source>
        <translation>이 기능은 화면이 아니라 저장된 파일을 읽으며, Ctrl+Shift+N으로 스크린샷을 붙여넣는 것도 마찬가지입니다. 이 데스크톱에서는 어떤 프로그램이든 화면을 읽을 수 있으며, Glimark는 아주 작은 테스트 캡처가 되는지만 확인합니다.</translation>
    </message>
</context>
<context>
    <name>glimark::DirectUpdates</name>
    <message>
        <source>The update address is not secure.</source>
        <translation>업데이트 주소가 안전하지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the update server. Check your connection and try again.</source>
        <translation>업데이트 서버에 연결할 수 없습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update information could not be verified.</source>
        <translation>업데이트 정보를 검증할 수 없습니다.</translation>
    </message>
    <message>
        <source>Glimark %1 is available</source>
        <translation>Glimark %1 버전을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>현재 버전은 %1입니다.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>업데이트를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Glimark is up to date</source>
        <translation>Glimark가 최신 버전입니다</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <translation>%1 버전이 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the download page</source>
        <translation>다운로드 페이지를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>glimark::EditorTab</name>
    <message>
        <source>Drawing defaults</source>
        <translation>그리기 기본값</translation>
    </message>
    <message>
        <source>Default color</source>
        <translation>기본 색</translation>
    </message>
    <message>
        <source>Default line width</source>
        <translation>기본 선 두께</translation>
    </message>
    <message>
        <source>Default arrow style</source>
        <translation>기본 화살표 스타일</translation>
    </message>
    <message>
        <source>Text defaults</source>
        <translation>텍스트 기본값</translation>
    </message>
    <message>
        <source>Default text size</source>
        <translation>기본 텍스트 크기</translation>
    </message>
    <message>
        <source>Tool defaults</source>
        <translation>도구 기본값</translation>
    </message>
    <message>
        <source>Obscure style</source>
        <translation>가리기 스타일</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Spotlight shape</source>
        <translation>스포트라이트 모양</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>스탬프</translation>
    </message>
</context>
<context>
    <name>glimark::ExportSavePanel</name>
    <message>
        <source>Export Image</source>
        <translation>이미지 내보내기</translation>
    </message>
</context>
<context>
    <name>glimark::GeneralTab</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restart Glimark to apply the new language.</source>
        <translation>새 언어를 적용하려면 Glimark를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>작업 표시줄에 표시</translation>
    </message>
    <message>
        <source>Show in system tray</source>
        <translation>시스템 트레이에 표시</translation>
    </message>
    <message>
        <source>At least one needs to stay active.</source>
        <translation>적어도 하나는 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>로그인할 때 열기</translation>
    </message>
    <message>
        <source>Show welcome on launch</source>
        <translation>시작할 때 환영 화면 표시</translation>
    </message>
</context>
<context>
    <name>glimark::HistorySettingsPane</name>
    <message>
        <source>Keep a history of captures</source>
        <translation>캡처 기록 유지</translation>
    </message>
    <message>
        <source>Keep captures for</source>
        <translation>캡처 보관 기간</translation>
    </message>
    <message>
        <source>Each capture is saved on this computer with its annotations, so you can reopen it from the start window and keep editing. Nothing leaves your computer.</source>
        <translation>각 캡처는 주석과 함께 이 컴퓨터에 저장되므로 시작 창에서 다시 열어 계속 편집할 수 있습니다. 어떤 데이터도 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>New captures aren&apos;t added. The ones already in the history stay until you empty it.</source>
        <translation>새 캡처는 추가되지 않습니다. 이미 기록에 있는 캡처는 기록을 비울 때까지 남아 있습니다.</translation>
    </message>
    <message>
        <source>Captures in the history</source>
        <translation>기록에 있는 캡처</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Empty History…</source>
        <translation>기록 비우기…</translation>
    </message>
    <message>
        <source>Emptying the history doesn&apos;t touch the images and documents you saved yourself.</source>
        <translation>기록을 비워도 직접 저장한 이미지와 문서에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Empty the history?</source>
        <translation>기록을 비우시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>All %n captures in the history will be deleted from this computer. This can&apos;t be undone.</source>
        <translation>
            <numerusform>기록에 있는 캡처 %n개가 모두 이 컴퓨터에서 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty History</source>
        <translation>기록 비우기</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>계속 보관</translation>
    </message>
</context>
<context>
    <name>glimark::HistoryTile</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <translation>기록에서 삭제</translation>
    </message>
</context>
<context>
    <name>glimark::LoupeView</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>glimark::MenuActions</name>
    <message>
        <source>Couldn&apos;t open the help</source>
        <translation>도움말을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterService</name>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>%1에 연결할 수 없습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>That email address doesn&apos;t look right.</source>
        <translation>이메일 주소가 올바르지 않은 것 같습니다.</translation>
    </message>
    <message>
        <source>You need to accept the privacy policy first.</source>
        <translation>먼저 개인정보 처리방침에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>The subscription couldn&apos;t be completed. Try again later.</source>
        <translation>구독을 완료할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterView</name>
    <message>
        <source>Find out what&apos;s coming</source>
        <translation>새 소식 받아 보기</translation>
    </message>
    <message>
        <source>New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want.</source>
        <translation>Glimark의 새 도구, 수정 사항, 팁을 보내 드립니다. 스팸도 계정도 없으며, 언제든지 구독을 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>I accept the privacy policy</source>
        <translation>개인정보 처리방침에 동의합니다</translation>
    </message>
    <message>
        <source>Read the privacy policy</source>
        <translation>개인정보 처리방침 읽기</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Your email goes to %1 and nowhere else. Your screenshots never leave your computer.</source>
        <translation>이메일 주소는 %1에만 전달되며 다른 곳으로 가지 않습니다. 스크린샷은 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>You&apos;re on the list</source>
        <translation>구독이 완료되었습니다</translation>
    </message>
    <message>
        <source>Thanks. You&apos;ll hear from us when there&apos;s something worth telling.</source>
        <translation>감사합니다. 전할 만한 소식이 생기면 연락드리겠습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
</context>
<context>
    <name>glimark::NewsletterWindowController</name>
    <message>
        <source>Glimark news</source>
        <translation>Glimark 소식</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingController</name>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Glimark에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>glimark::OnboardingView</name>
    <message>
        <source>Checking permission…</source>
        <translation>권한 확인 중…</translation>
    </message>
    <message>
        <source>Ready to capture your screen</source>
        <translation>화면을 캡처할 준비가 되었습니다</translation>
    </message>
    <message>
        <source>Screen Recording permission needed</source>
        <translation>화면 기록 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Waiting for permission…</source>
        <translation>권한을 기다리는 중…</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>권한이 허용되었습니다</translation>
    </message>
    <message>
        <source>Welcome to Glimark</source>
        <translation>Glimark에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Capture · annotate · share</source>
        <translation>캡처 · 주석 · 공유</translation>
    </message>
    <message>
        <source>What Glimark does</source>
        <translation>Glimark로 할 수 있는 일</translation>
    </message>
    <message>
        <source>Capture a region, window or the full screen.</source>
        <translation>영역, 창 또는 전체 화면을 캡처합니다.</translation>
    </message>
    <message>
        <source>Annotate it with arrows, text, shapes, highlights and pixelation.</source>
        <translation>화살표, 텍스트, 도형, 형광펜, 모자이크로 주석을 답니다.</translation>
    </message>
    <message>
        <source>Drag the result into any app, or copy, save and share it.</source>
        <translation>결과물을 아무 앱으로나 드래그하거나 복사, 저장, 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Glimark lives in the system tray — click its icon for all actions.</source>
        <translation>Glimark는 시스템 트레이에 있습니다. 아이콘을 클릭하면 모든 기능을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Take your first screenshot</source>
        <translation>첫 스크린샷 찍기</translation>
    </message>
    <message>
        <source>Press %1 anywhere to capture a region.</source>
        <translation>어디서나 %1 키를 누르면 영역을 캡처합니다.</translation>
    </message>
    <message>
        <source>Drag over what you want to capture and the editor opens with it, ready to annotate.</source>
        <translation>캡처할 부분을 드래그하면 편집기가 열리고 바로 주석을 달 수 있습니다.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>지금 해 보기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>Allow screen recording</source>
        <translation>화면 기록 허용</translation>
    </message>
    <message>
        <source>Grant access…</source>
        <translation>액세스 허용…</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>In the desktop&apos;s screen-sharing or privacy settings, allow Glimark to record the screen.</source>
        <translation>데스크톱의 화면 공유 또는 개인 정보 설정에서 Glimark의 화면 기록을 허용하세요.</translation>
    </message>
    <message>
        <source>If you&apos;ve already granted it in the settings, Glimark needs a restart for the change to take effect.</source>
        <translation>설정에서 이미 허용했다면, 변경 사항이 적용되도록 Glimark를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Reopen Glimark</source>
        <translation>Glimark 다시 열기</translation>
    </message>
    <message>
        <source>Reopen Glimark to start capturing.</source>
        <translation>캡처를 시작하려면 Glimark를 다시 여세요.</translation>
    </message>
    <message>
        <source>No permission? Keep using the desktop&apos;s own screenshot key (Print) and turn on “Open editor after a system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N.</source>
        <translation>권한이 없나요? 데스크톱 자체의 스크린샷 키(Print)를 계속 사용하고 설정에서 ‘시스템 스크린샷 후 편집기 열기’를 켜거나, Ctrl+Shift+N으로 스크린샷을 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Screen capture needs no permission on this desktop. Your screenshots never leave your computer.</source>
        <translation>이 데스크톱에서는 화면 캡처에 권한이 필요하지 않습니다. 스크린샷은 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotController</name>
    <message>
        <source>Clicks now pass through. To unlock, choose Unlock Pinned Screenshots from the Glimark tray icon or the Window menu.</source>
        <translation>이제 클릭이 창을 통과합니다. 잠금을 해제하려면 Glimark 트레이 아이콘이나 창 메뉴에서 ‘고정된 스크린샷 잠금 해제’를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>glimark::PinnedScreenshotWindow</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>고정된 스크린샷</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Open in Editor</source>
        <translation>편집기에서 열기</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Let Clicks Pass Through</source>
        <translation>클릭 통과</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>glimark::PreferencesWindow</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>편집기</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessController</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessPanel</name>
    <message>
        <source>Screenshot taken</source>
        <translation>스크린샷을 찍었습니다</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>glimark::QuickAccessThumbnail</name>
    <message>
        <source>Drag to share</source>
        <translation>드래그하여 공유</translation>
    </message>
</context>
<context>
    <name>glimark::ResizeView</name>
    <message>
        <source>Resize Image</source>
        <translation>이미지 크기 조정</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Lock proportions</source>
        <translation>비율 고정</translation>
    </message>
    <message>
        <source>At most %1 px on a side and %2 megapixels in all.</source>
        <translation>한 변은 최대 %1 px, 전체는 최대 %2메가픽셀입니다.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
</context>
<context>
    <name>glimark::SaveOptionsAccessory</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Also save Glimark document</source>
        <translation>Glimark 문서도 저장</translation>
    </message>
    <message>
        <source>Saves an .glimark file next to the image, so you can reopen it later and keep editing the annotations.</source>
        <translation>이미지 옆에 .glimark 파일을 저장하므로 나중에 다시 열어 주석을 계속 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts. 100% is lossless.</source>
        <translation>값이 낮을수록 파일은 작아지지만 압축으로 인한 손상이 많아집니다. 100%는 무손실입니다.</translation>
    </message>
    <message>
        <source>Lower values produce smaller files but more compression artefacts.</source>
        <translation>값이 낮을수록 파일은 작아지지만 압축으로 인한 손상이 많아집니다.</translation>
    </message>
</context>
<context>
    <name>glimark::SharpenView</name>
    <message>
        <source>Sharpen Image</source>
        <translation>이미지 선명하게</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>After</source>
        <translation>이후</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>선명하게</translation>
    </message>
</context>
<context>
    <name>glimark::ShortcutsTab</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Another program is using this shortcut, so it doesn&apos;t work. Record a different one.</source>
        <translation>다른 프로그램이 이 단축키를 사용하고 있어 작동하지 않습니다. 다른 단축키를 등록하세요.</translation>
    </message>
    <message>
        <source>Click the shortcut and press a new key combination (must include a modifier).</source>
        <translation>단축키를 클릭하고 새 키 조합을 누르세요(보조 키를 포함해야 합니다).</translation>
    </message>
    <message>
        <source>Region and Window open a bar at the bottom of the screen to switch between region, window and full screen, so one shortcut is enough.</source>
        <translation>‘영역’과 ‘창’은 화면 아래쪽에 영역, 창, 전체 화면 간에 전환할 수 있는 막대를 열므로 단축키 하나면 충분합니다.</translation>
    </message>
</context>
<context>
    <name>glimark::StartActions</name>
    <message>
        <source>Open…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>glimark::StartView</name>
    <message>
        <source>Recent Captures</source>
        <translation>최근 캡처</translation>
    </message>
    <message>
        <source>History Settings…</source>
        <translation>기록 설정…</translation>
    </message>
    <message>
        <source>Captures are kept only on this computer, until you delete them.</source>
        <translation>캡처는 삭제할 때까지 이 컴퓨터에만 보관됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Captures are kept only on this computer, for %n days.</source>
        <translation>
            <numerusform>캡처는 이 컴퓨터에만 %n일 동안 보관됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Recent Captures</source>
        <translation>최근 캡처 없음</translation>
    </message>
    <message>
        <source>Start a New Capture</source>
        <translation>새 캡처 시작</translation>
    </message>
    <message>
        <source>Capture, mark up and share. Your recent captures will appear here.</source>
        <translation>캡처하고, 표시하고, 공유하세요. 최근 캡처가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Capture, mark up and share.</source>
        <translation>캡처하고, 표시하고, 공유하세요.</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>‘%1’에 대한 결과 없음</translation>
    </message>
</context>
<context>
    <name>glimark::WhatsNewController</name>
    <message>
        <source>What&apos;s New in Glimark 2.0</source>
        <translation>Glimark 2.0의 새로운 기능</translation>
    </message>
    <message>
        <source>Nothing is gone and no shortcut has changed: some buttons just moved.</source>
        <translation>사라진 기능도, 바뀐 단축키도 없습니다. 일부 버튼의 위치만 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Toolbar at the top</source>
        <translation>상단 도구 모음</translation>
    </message>
    <message>
        <source>Copy, Save and Share are in the window&apos;s toolbar. Right-click it to customize it.</source>
        <translation>복사, 저장, 공유는 창의 도구 모음에 있습니다. 도구 모음을 마우스 오른쪽 버튼으로 클릭하면 사용자 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>History and start window</source>
        <translation>기록과 시작 창</translation>
    </message>
    <message>
        <source>Your captures are kept on this computer, so you can reopen them and keep editing.</source>
        <translation>캡처가 이 컴퓨터에 보관되므로 다시 열어 계속 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Glimark documents</source>
        <translation>Glimark 문서</translation>
    </message>
    <message>
        <source>Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.</source>
        <translation>Ctrl+Shift+S를 눌러 .glimark 문서로 저장하면 주석을 계속 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Copy text with Ctrl+Alt+7</source>
        <translation>Ctrl+Alt+7로 텍스트 복사</translation>
    </message>
    <message>
        <source>Select part of the screen to copy its text or what a QR code says.</source>
        <translation>화면의 일부를 선택해 그 안의 텍스트나 QR 코드 내용을 복사합니다.</translation>
    </message>
    <message>
        <source>Quick access</source>
        <translation>빠른 액세스</translation>
    </message>
    <message>
        <source>Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.</source>
        <translation>선택 사항: 캡처 후 썸네일이 화면 모서리에 표시됩니다. 설정 ▸ 캡처에서 켜세요.</translation>
    </message>
    <message>
        <source>Pin to the screen</source>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>Keep a screenshot floating above your windows as a reference.</source>
        <translation>스크린샷을 다른 창 위에 띄워 두고 참고 자료로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Where the bottom bar went</source>
        <translation>하단 막대는 어디로 갔나요</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>실행 취소와 다시 실행</translation>
    </message>
    <message>
        <source>Toolbar, on the left</source>
        <translation>도구 모음 왼쪽</translation>
    </message>
    <message>
        <source>Copy, Save and Share</source>
        <translation>복사, 저장, 공유</translation>
    </message>
    <message>
        <source>Toolbar, on the right</source>
        <translation>도구 모음 오른쪽</translation>
    </message>
    <message>
        <source>Drag to share</source>
        <translation>드래그하여 공유</translation>
    </message>
    <message>
        <source>Screenshot thumbnail, at the right end of the toolbar</source>
        <translation>도구 모음 오른쪽 끝의 스크린샷 썸네일</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Edit ▸ Delete, or the Backspace key</source>
        <translation>편집 ▸ 삭제 또는 Backspace 키</translation>
    </message>
    <message>
        <source>Zoom and image size</source>
        <translation>확대/축소와 이미지 크기</translation>
    </message>
    <message>
        <source>Status bar, at the bottom (no change)</source>
        <translation>하단 상태 표시줄(변경 없음)</translation>
    </message>
    <message>
        <source>By default the history keeps each capture&apos;s original image for 30 days, so pixelated areas can be uncovered by reopening it. You can turn it off in Settings ▸ History.</source>
        <translation>기본적으로 기록에는 각 캡처의 원본 이미지가 30일 동안 보관되므로, 다시 열면 모자이크 처리한 부분이 드러날 수 있습니다. 설정 ▸ 기록에서 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Capture the screen and mark up screenshots.</source>
        <translation>화면을 캡처하고 스크린샷에 표시를 추가합니다.</translation>
    </message>
    <message>
        <source>Run an action in the running Glimark (started first if needed): %1.</source>
        <translation>실행 중인 Glimark에서 동작을 실행합니다(필요하면 먼저 시작): %1.</translation>
    </message>
    <message>
        <source>Images or Glimark documents to open.</source>
        <translation>열 이미지 또는 Glimark 문서.</translation>
    </message>
</context>
</TS>
