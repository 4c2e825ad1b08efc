cmake_minimum_required(VERSION 3.25)
# Runs LayerIncludes.cmake on small trees, each holding one or two files with one include each, and
# checks that it passes or fails as it should and names a file it blames.
# Run as: cmake -DSCRIPT=<LayerIncludes.cmake> -DWORK=<scratch dir> -P LayerIncludesSelfTest.cmake

# Each case: pass or fail, then a file and the header it includes, once or twice. A CMakeLists.txt
# gets, in place of an include, the library it adds its sources to.
set(cases
    "pass|Platform/Settings.cpp|Platform/AtomicFile.h"
    "pass|Document/GlimarkDocument.cpp|Platform/Version.h"
    "pass|Sharing/TextCopier.cpp|Widgets/CaptureToast.h"
    "fail|Text/TextRecognizer.cpp|Widgets/CaptureToast.h"
    "pass|Frame/FrameStyle.h|Annotation/AnnotationEnums.h"
    "fail|Annotation/Annotation.h|Frame/FrameStyle.h"
    "fail|Render/AnnotationsCanvas.cpp|Editing/AnnotationStore.h"
    "pass|Document/GlimarkDocument.cpp|Export/PngEncoder.h"
    "fail|Document/GlimarkDocument.cpp|Sharing/ExportService.h"
    "fail|Text/TextRecognizer.cpp|Editing/LiveTextModel.h"
    "pass|Sharing/CMakeLists.txt|glimark_ui"
    "fail|Document/CMakeLists.txt|glimark_ui"
    "fail|Text/CMakeLists.txt|glimark_ui"
    # Pairs of folders that include each other: whichever way the order runs, one of them fails.
    "fail|Annotation/AnnotationStore.h|Frame/FrameStyle.h|Frame/FrameStyle.h|Annotation/AnnotationEnums.h"
    "fail|Annotation/AnnotationStore.cpp|Imaging/ImageFilters.h|Imaging/ImageEffects.h|Annotation/AnnotationEnums.h"
    "fail|Frame/FrameSettings.cpp|Document/GlimarkDocument.h|Document/AnnotationDocument.h|Frame/FrameStyle.h"
    "fail|Document/GlimarkDocument.cpp|Export/PngEncoder.h|Export/ExportPanels.cpp|Document/GlimarkDocument.h"
    "fail|Text/TextRecognizer.cpp|History/HistoryStore.h|History/HistoryStore.cpp|Text/TextRecognizer.h"
    "fail|Hotkey/HotkeyService.cpp|Automation/AutomationService.h|Automation/AutomationService.cpp|Hotkey/HotkeyService.h"
    "pass|QuickAccess/QuickAccessController.cpp|Capture/PostCaptureRouter.h"
    "pass|App/main.cpp|Menu/MainMenu.h"
    "fail|Platform/Settings.cpp|Render/Color.h"
    "fail|Platform/Settings.cpp|App/AppShell.h"
    "fail|Annotation/Tool.cpp|Editor/EditorView.h"
    "fail|History/HistoryStore.cpp|Capture/CaptureToast.h"
    "fail|Document/GlimarkDocument.cpp|App/Version.h"
    "fail|Editor/LiveTextOverlay.cpp|Capture/CaptureToast.h"
    "fail|Editor/EditorToolbar.h|Capture/CaptureService.h"
    "fail|Widgets/SymbolButton.cpp|Options/OptionWidgets.h"
    "fail|Options/ColorPanel.cpp|Canvas/CanvasView.h"
    "fail|Capture/CaptureOverlay.cpp|Hotkey/HotkeyService.h"
    "fail|Capture/PostCaptureRouter.cpp|QuickAccess/QuickAccessController.h"
    "fail|QuickAccess/QuickAccessView.cpp|Hotkey/HotkeyService.h"
    "fail|Preferences/GeneralTab.cpp|Start/StartView.h"
    "fail|Menu/MainMenu.cpp|App/AppShell.h"
    "fail|Gadgets/Gadget.cpp|Platform/Settings.h")

set(errors "")
set(index 0)
foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields expected)
    string(REPLACE ";" " " planted "${fields}")
    math(EXPR index "${index} + 1")
    set(tree "${WORK}/case${index}")
    file(REMOVE_RECURSE "${tree}")
    set(named "")
    while(fields)
        list(POP_FRONT fields file header)
        if(file MATCHES "CMakeLists.txt$")
            file(WRITE "${tree}/${file}" "target_sources(${header} PRIVATE Source.cpp Source.h)\n")
        else()
            file(WRITE "${tree}/${file}" "#pragma once\n\n#include <QString>\n\n#include \"${header}\"\n")
        endif()
        string(REGEX REPLACE "/.*" "" folder "${file}")
        list(APPEND named "${folder}/")
    endwhile()
    list(JOIN named "|" named)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${SCRIPT}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "pass" AND NOT result EQUAL 0)
        string(APPEND errors "  ${planted} should pass:\n${output}\n")
    elseif(expected STREQUAL "fail")
        if(result EQUAL 0)
            string(APPEND errors "  ${planted} should fail, but passed\n")
        elseif(NOT output MATCHES "(${named})")
            string(APPEND errors "  ${planted} failed without naming it:\n${output}\n")
        endif()
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
if(errors)
    message(FATAL_ERROR "LayerIncludes.cmake judged these wrongly:\n${errors}")
endif()
