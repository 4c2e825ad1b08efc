cmake_minimum_required(VERSION 3.25)
# Fails when a folder includes a header from a folder above its layer.
# Run as: cmake -DSRC=<src dir> -P LayerIncludes.cmake
#
# Each entry: a folder, then the folders it must never include.
set(high Editor Canvas Capture App Menu Start Preferences Onboarding Newsletter Direct)
set(rules
    "Platform|Annotation;Imaging;Render;Frame;Document;Export;Options;${high}"
    "Imaging|Render;Frame;Document;Export;Options;${high}"
    "Annotation|Render;Document;Export;Options;${high}"
    "Render|Document;Export;Options;${high}"
    "Frame|Export;Options;${high}"
    "Document|Options;${high}"
    "Export|Options;${high}"
    "Text|Options;${high}"
    "History|Options;${high}"
    "Options|${high}")
set(failures "")
foreach(rule ${rules})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(REMOVE_AT parts 0)
    file(GLOB_RECURSE sources "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp")
    foreach(source ${sources})
        file(STRINGS "${source}" includes REGEX "^#include \"[A-Za-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"([A-Za-z]+)/.*" "\\1" target "${line}")
            if(target IN_LIST parts)
                file(RELATIVE_PATH rel "${SRC}" "${source}")
                string(APPEND failures "  ${rel}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Includes that reach into a higher layer:\n${failures}")
endif()
