# One static library per layer folder under src/. A layer sees its own
# headers and those of the layers it names, and nothing else: each library's
# include root holds a single link, <layer> -> src/<layer>, so that
# "#include \"exchange/...\"" from a layer below fails to compile.
#
#   zenta_capa(<layer> [SIN_QT] [DEPENDE <layer>...] [SIN_CABECERAS <header>...])
#
# SIN_QT puts poisoned Qt headers first on the include path, so a stray
# Qt include in the standard-library-only layers fails the build too.
# SIN_CABECERAS does the same for headers of the layers below that this one
# must not use (given as included, "core/Mensajes.hpp"), also when another
# header would bring them in.
# Gives a target the include root of src/<capa> alone.
function(zenta_raiz_capa objetivo capa)
    set(raiz ${CMAKE_BINARY_DIR}/capas/${capa})
    file(MAKE_DIRECTORY ${raiz})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${capa} ${raiz}/${capa} SYMBOLIC)
    target_include_directories(${objetivo} PUBLIC ${raiz})
endfunction()

function(zenta_capa capa)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SIN_QT" "" "DEPENDE;SIN_CABECERAS")
    file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${capa}/*.cpp)
    add_library(zenta_${capa} STATIC ${fuentes})

    zenta_raiz_capa(zenta_${capa} ${capa})

    foreach(inferior ${ARG_DEPENDE})
        target_link_libraries(zenta_${capa} PUBLIC zenta_${inferior})
    endforeach()

    if(ARG_SIN_QT)
        set(guardia ${CMAKE_BINARY_DIR}/qt-guard)
        foreach(cabecera QtCore QtGui QtWidgets QString QObject QByteArray)
            file(WRITE ${guardia}/${cabecera} "#error This layer uses the C++ standard library only\n")
        endforeach()
        target_include_directories(zenta_${capa} BEFORE PRIVATE ${guardia})
    endif()

    if(ARG_SIN_CABECERAS)
        set(guardia ${CMAKE_BINARY_DIR}/guardia-${capa})
        foreach(cabecera ${ARG_SIN_CABECERAS})
            file(WRITE ${guardia}/${cabecera} "#error The ${capa} layer must not use ${cabecera}\n")
        endforeach()
        target_include_directories(zenta_${capa} BEFORE PRIVATE ${guardia})
    endif()
endfunction()
