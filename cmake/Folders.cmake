# One target for each folder of src/, found without a central list.
#
# A folder of platform/ or libs/ is a shared library of its own. The folders of hostlib/, plugin/ and host/ are
# gathered into one binary for each layer: libhostlib.so, Frontis.qmod and libhost.so. The module that the host loads,
# plugins/Frontis.qmod, shows the loader GetPlugIn alone, so that loading it binds only what it takes from the layers
# below; programs that use the plug-in's folders directly, as tests do, link a twin of it in lib/ that shows them all.

set(FRONTIS_GATHERED_LAYERS hostlib plugin host)

# Adds every folder below `root` that has a CMakeLists.txt.
function(frontis_add_folders_below root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# The sources of the current folder and of its sub-folders, less those that have a CMakeLists.txt of their own.
function(frontis_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(FILTER lists INCLUDE REGEX /)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE foreign "${folder}/*.cpp")
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The targets to link for folders named by their paths below src/. A path also stands for every folder below it.
function(frontis_targets_of out)
    get_property(folders GLOBAL PROPERTY FRONTIS_FOLDERS)
    set(targets)
    foreach(path IN LISTS ARGN)
        set(matches ${folders})
        list(FILTER matches INCLUDE REGEX "^${path}(/|$)")
        if(NOT matches)
            message(FATAL_ERROR "USES names src/${path}, which holds no target")
        endif()
        list(JOIN FRONTIS_GATHERED_LAYERS | gathered)
        list(TRANSFORM matches REPLACE "^(${gathered})/.*" "\\1")
        list(TRANSFORM matches REPLACE / _)
        list(APPEND targets ${matches})
    endforeach()
    list(REMOVE_DUPLICATES targets)
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Declares the current folder of src/.
#
#   frontis_folder([USES folder...] [LINKS library...])
#
# USES lists the folders whose headers it may include; tests/layers holds it to that. LINKS lists installed libraries.
function(frontis_folder)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX MATCH "^[^/]+" layer ${path})
    string(REPLACE / _ target ${path})

    frontis_folder_sources(sources)
    if(NOT sources)
        set(sources "${PROJECT_BINARY_DIR}/standard_pch.cpp") # A folder of headers still passes on what it uses.
    endif()
    if(layer IN_LIST FRONTIS_GATHERED_LAYERS)
        add_library(${target} OBJECT ${sources})
    else()
        add_library(${target} SHARED ${sources})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${FRONTIS_STARTUP_ORDER})
    endif()
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    target_precompile_headers(${target} REUSE_FROM standard_pch)
    target_link_libraries(${target} PRIVATE ${arg_LINKS})

    set_property(GLOBAL APPEND PROPERTY FRONTIS_FOLDERS ${path})
    set_property(GLOBAL PROPERTY FRONTIS_USES_${path} ${arg_USES})
endfunction()

# Links the folders to one another, once all of them are known.
function(frontis_link_layers)
    get_property(folders GLOBAL PROPERTY FRONTIS_FOLDERS)
    set(rules)
    foreach(path IN LISTS folders)
        get_property(uses GLOBAL PROPERTY FRONTIS_USES_${path})
        string(REGEX MATCH "^[^/]+" layer ${path})
        string(REPLACE / _ target ${path})
        frontis_targets_of(used ${uses})
        list(REMOVE_ITEM used ${target} ${layer})
        # A folder that uses the one it sits in gets that folder alone: its siblings may use the same one.
        foreach(use IN LISTS uses)
            if(path MATCHES "^${use}/" AND NOT layer IN_LIST FRONTIS_GATHERED_LAYERS)
                set(siblings ${folders})
                list(FILTER siblings INCLUDE REGEX "^${use}/")
                list(TRANSFORM siblings REPLACE / _)
                list(REMOVE_ITEM used ${siblings})
            endif()
        endforeach()

        if(layer IN_LIST FRONTIS_GATHERED_LAYERS)
            if(NOT TARGET ${layer})
                add_library(${layer} SHARED)
                set_property(TARGET ${layer} APPEND PROPERTY LINK_DEPENDS ${FRONTIS_STARTUP_ORDER})
            endif()
            target_link_libraries(${layer} PRIVATE ${target} PUBLIC ${used})
            if(layer STREQUAL "plugin")
                frontis_plugin_module()
                target_link_libraries(plugin_module PRIVATE ${target} ${used})
            endif()
        else()
            target_link_libraries(${target} PUBLIC ${used})
        endif()

        string(JOIN " " rule ${path} ${uses})
        string(APPEND rules "${rule}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/folder-uses.txt" CONTENT "${rules}")

endfunction()

# The module that the host loads, made of the plug-in's folders.
function(frontis_plugin_module)
    if(TARGET plugin_module)
        return()
    endif()
    set_target_properties(plugin PROPERTIES PREFIX "" OUTPUT_NAME Frontis SUFFIX .qmod)
    add_library(plugin_module SHARED)
    set(exports "${PROJECT_BINARY_DIR}/plugin-exports.map")
    file(CONFIGURE OUTPUT "${exports}" CONTENT "{\n  global: GetPlugIn;\n  local: *;\n};\n")
    target_link_options(plugin_module PRIVATE "LINKER:--version-script=${exports}")
    set_target_properties(plugin_module PROPERTIES PREFIX "" OUTPUT_NAME Frontis SUFFIX .qmod LINK_DEPENDS "${exports}"
                                                   LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/plugins")
    set_property(TARGET plugin_module APPEND PROPERTY LINK_DEPENDS ${FRONTIS_STARTUP_ORDER})
endfunction()
