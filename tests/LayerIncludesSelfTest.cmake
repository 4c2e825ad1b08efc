cmake_minimum_required(VERSION 3.25)
# Runs LayerIncludes.cmake on small trees, each holding one file with one include, and checks that
# it passes or fails as it should and names the file it blames.
# Run as: cmake -DSCRIPT=<LayerIncludes.cmake> -DWORK=<scratch dir> -P LayerIncludesSelfTest.cmake

# Each case: pass or fail, the file, the header it includes.
set(cases
    "pass|Platform/Settings.cpp|Platform/AtomicFile.h"
    "pass|Document/GlimarkDocument.cpp|Platform/Version.h"
    "pass|Text/TextCopier.cpp|Widgets/CaptureToast.h"
    "pass|QuickAccess/QuickAccessController.cpp|Capture/PostCaptureRouter.h"
    "pass|App/main.cpp|Menu/MainMenu.h"
    "fail|Platform/Settings.cpp|Render/Color.h"
    "fail|Platform/Settings.cpp|App/AppShell.h"
    "fail|Annotation/Tool.cpp|Editor/EditorView.h"
    "fail|History/HistoryStore.cpp|Capture/CaptureToast.h"
    "fail|Document/GlimarkDocument.cpp|App/Version.h"
    "fail|Text/LiveTextOverlay.cpp|Capture/CaptureToast.h"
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
    list(GET fields 0 expected)
    list(GET fields 1 file)
    list(GET fields 2 header)
    math(EXPR index "${index} + 1")
    set(tree "${WORK}/case${index}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "#pragma once\n\n#include <QString>\n\n#include \"${header}\"\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${SCRIPT}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "pass" AND NOT result EQUAL 0)
        string(APPEND errors "  ${file} including ${header} should pass:\n${output}\n")
    elseif(expected STREQUAL "fail")
        string(REGEX REPLACE "/.*" "" folder "${file}")
        if(result EQUAL 0)
            string(APPEND errors "  ${file} including ${header} should fail, but passed\n")
        elseif(NOT output MATCHES "${folder}/")
            string(APPEND errors "  ${file} including ${header} failed without naming it:\n${output}\n")
        endif()
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
if(errors)
    message(FATAL_ERROR "LayerIncludes.cmake judged these wrongly:\n${errors}")
endif()
