# `cmake --install` into a scratch prefix outside the build tree gives a game that starts and
# finds its art and sound there (an installed copy never reads the build tree), with its desktop
# files in place and valid.
string(RANDOM LENGTH 8 tag)
set(PREFIX ${TMP}/sz-install-${tag})
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE ${PREFIX})
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(problems "")
foreach(f bin/smash-zorlins share/applications/smash-zorlins.desktop
          share/metainfo/net.smashzorlins.SmashZorlins.metainfo.xml
          share/icons/hicolor/scalable/apps/smash-zorlins.svg
          share/icons/hicolor/256x256/apps/smash-zorlins.png share/man/man6/smash-zorlins.6
          share/smash-zorlins/art/Zorlins/ZEPH.svg share/smash-zorlins/audio/SFX_POP.wav)
  if(NOT EXISTS ${PREFIX}/${f})
    string(APPEND problems "missing ${f}\n")
  endif()
endforeach()

# The display face, when the build had it, is the font package's own file, linked.
if(FONT)
  foreach(face Default Default-Bold)
    set(link ${PREFIX}/share/smash-zorlins/fonts/${face}.otf)
    if(NOT IS_SYMLINK ${link} OR NOT EXISTS ${link})
      string(APPEND problems "no link ${link} to ${FONT}\n")
    endif()
  endforeach()
endif()

# The installed game lists its content and plays a few headless frames from the prefix alone.
execute_process(COMMAND ${PREFIX}/bin/smash-zorlins --list-content
                RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR listing MATCHES "no clip|missing" OR NOT listing MATCHES "sound\tSFX_POP\t0\\.")
  string(APPEND problems "--list-content from the prefix (exit ${rc}): ${err}\n")
endif()
execute_process(COMMAND ${PREFIX}/bin/smash-zorlins --headless --frames 60
                        --data-dir ${PREFIX}/data RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  string(APPEND problems "the installed game exited ${rc}: ${err}\n")
endif()

foreach(check "desktop-file-validate;${PREFIX}/share/applications/smash-zorlins.desktop"
        "appstreamcli;validate;--no-net;${PREFIX}/share/metainfo/net.smashzorlins.SmashZorlins.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND problems "${check}: ${out}${err}\n")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
