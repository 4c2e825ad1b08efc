cmake_minimum_required(VERSION 3.25)
# Fails when a folder includes a header from a folder above it in the order below, when a folder's
# CMakeLists.txt adds sources to another layer's library, or when a folder of src/ is not in the
# order (a new folder must say where it sits).
# Run as: cmake -DSRC=<src dir> -P LayerIncludes.cmake

# The folders of src/, lowest first. A folder includes its own headers and those of the folders
# before it, never one after it: no two folders can include each other. Lists are never packed
# into one string: a `;` inside a quoted list would split it and silently drop folders.
set(platform Platform)
# The core library (Qt Core and Gui, no widgets). Annotation holds values only; the editing
# models that observe and change them sit above the filters, the renderer and the frame, and
# documents above the export formats whose PNG writer they use.
set(core Annotation Imaging Render Frame Text Editing Export Document History)
# The UI library. A widget several UI folders use goes to Widgets, below all of them. Quick access
# saves through the capture side's router; the router reaches quick access only through what the
# program hands it.
set(ui Widgets Sharing Options Canvas Editor Capture QuickAccess Hotkey Automation Direct Newsletter Onboarding
    Preferences Start Menu App)
set(order ${platform} ${core} ${ui})

set(ruled ${order})
list(REMOVE_DUPLICATES ruled)
list(LENGTH order listed)
list(LENGTH ruled distinct)
if(NOT listed EQUAL distinct)
    message(FATAL_ERROR "A folder is listed twice in the order: ${order}")
endif()
set(above ${order})
foreach(folder ${order})
    list(REMOVE_AT above 0)
    set(forbidden_${folder} ${above})
endforeach()

set(failures "")
# Each folder adds its sources to the library of its part of the order, and to no other.
foreach(folder ${ruled})
    if(folder IN_LIST platform)
        set(library glimark_platform)
    elseif(folder IN_LIST core)
        set(library glimark_core)
    else()
        set(library glimark_ui)
    endif()
    if(EXISTS "${SRC}/${folder}/CMakeLists.txt")
        file(STRINGS "${SRC}/${folder}/CMakeLists.txt" lines REGEX "target_sources[ \t]*\\(")
        foreach(line ${lines})
            string(REGEX REPLACE ".*target_sources[ \t]*\\([ \t]*([A-Za-z0-9_]+).*" "\\1" target "${line}")
            if(NOT target STREQUAL library)
                string(APPEND failures "  ${folder}/CMakeLists.txt: adds sources to ${target}, not ${library}\n")
            endif()
        endforeach()
    endif()
endforeach()
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SRC}" "${SRC}/*")
foreach(folder ${folders})
    if(IS_DIRECTORY "${SRC}/${folder}" AND NOT folder IN_LIST ruled)
        string(APPEND failures "  ${folder}/: not in the order, so nothing says which folders it may include\n")
    endif()
endforeach()
foreach(folder ${ruled})
    file(GLOB_RECURSE sources "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.h.in")
    foreach(source ${sources})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z]+)/.*" "\\1" target "${line}")
            if(target IN_LIST forbidden_${folder})
                file(RELATIVE_PATH rel "${SRC}" "${source}")
                string(APPEND failures "  ${rel}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Includes that reach into a higher layer, or sources in another layer's library:\n${failures}")
endif()
