# cmake -DPNGQUANT=/usr/bin/pngquant -P Quantise.cmake picture.png...
# Turns the pictures into palette PNGs in place with pngquant (256 colours, dithered): a third of the
# size or less, and at the sizes the game draws them no player sees the difference. A picture that
# would not get smaller is left as it is.
set(pictures)
foreach(i RANGE 3 ${CMAKE_ARGC})
  if(i LESS CMAKE_ARGC AND CMAKE_ARGV${i} MATCHES "\\.png$")
    list(APPEND pictures ${CMAKE_ARGV${i}})
  endif()
endforeach()
if(NOT pictures)
  return()
endif()
execute_process(COMMAND ${PNGQUANT} --force --skip-if-larger --strip --speed 1 --ext .png -- ${pictures}
  RESULT_VARIABLE result)
# 98: not smaller, 99: below the quality floor; both leave the picture untouched.
if(NOT result EQUAL 0 AND NOT result EQUAL 98 AND NOT result EQUAL 99)
  message(FATAL_ERROR "pngquant failed (${result}) on ${pictures}")
endif()
