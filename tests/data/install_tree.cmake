# Installs the build into a fresh folder and checks what a desktop finds
# there: the program, its desktop entry, metainfo, design file type, manual
# page, tour, licence, and the theme icons at the size each folder names.
#   -DBUILD=build-dir -DDEST=folder -DAPP_ID=id -DSIZES=16|22|...
file(REMOVE_RECURSE "${DEST}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${DEST}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    bin/otcalc
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/man/man1/otcalc.1
    share/otcalc/tour.script
    share/doc/otcalc/LICENSE
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
string(REPLACE "|" ";" sizes "${SIZES}")
foreach(size IN LISTS sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${DEST}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# A PNG's header carries its width and height (big-endian, bytes 16-23).
foreach(size IN LISTS sizes)
  set(png "${DEST}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  file(READ "${png}" signature LIMIT 8 HEX)
  file(READ "${png}" dimensions OFFSET 16 LIMIT 8 HEX)
  math(EXPR side_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side_hex "${side_hex}")
  string(LENGTH "${side_hex}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(side "${zeros}${side_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${side}${side}")
    message(FATAL_ERROR "${png}: not a ${size}x${size} PNG (${signature} ${dimensions})")
  endif()
endforeach()
file(READ "${DEST}/share/icons/hicolor/scalable/apps/${APP_ID}.svg" svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=\"0 0 256 256\"" OR NOT svg MATCHES "<path")
  message(FATAL_ERROR "the scalable icon is not a drawing")
endif()
