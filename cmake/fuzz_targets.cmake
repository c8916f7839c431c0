# The shape every fuzz/<name> target shares, written once.

# fuzz_<name> from SOURCES, linked with zpk_core and LIBS; MDF when it reads
# the model file the build makes.
function(zpk_fuzz_target name)
  cmake_parse_arguments(F "MDF" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${F_SOURCES})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE zpk_core ${F_LIBS})
  if(F_MDF)
    target_compile_definitions(fuzz_${name} PRIVATE ZPK_MDF_PATH="${CMAKE_BINARY_DIR}/ZPK415.MDF")
    add_dependencies(fuzz_${name} mdf)
  endif()
endfunction()

# Seed codeplugs of every model of the model file, made at build time by the
# codeplug tool into <build>/fuzz/<name>/seeds: factory ones, or with SAMPLE
# the samples; with TEXT each one's text form beside it.
function(zpk_fuzz_codeplug_seeds name)
  cmake_parse_arguments(F "SAMPLE;TEXT" "COMMENT" "" ${ARGN})
  set(seed_dir ${CMAKE_BINARY_DIR}/fuzz/${name}/seeds)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/seeds.stamp)
  set(script ${CMAKE_SOURCE_DIR}/cmake/codeplug_seeds.cmake)
  set(sample 0)
  set(text 0)
  if(F_SAMPLE)
    set(sample 1)
  endif()
  if(F_TEXT)
    set(text 1)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:zpk415-codeplug> -DSEED_DIR=${seed_dir} -DSTAMP=${stamp}
            -DSAMPLE=${sample} -DTEXT=${text} -P ${script}
    DEPENDS zpk415-codeplug mdf ${CMAKE_SOURCE_DIR}/data/models.txt ${script}
    COMMENT "${F_COMMENT}")
  add_custom_target(fuzz_${name}_seeds ALL DEPENDS ${stamp})
  add_dependencies(fuzz_${name} fuzz_${name}_seeds)
endfunction()
