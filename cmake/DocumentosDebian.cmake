# The two documents every Debian package carries, written into debian/ of the build folder when
# the project is configured, from the files they restate, so that each fact is written once:
#   copyright  the machine-readable copyright file, its licence LICENSE's text (the MIT licence,
#              "Expat" in Debian's names) and its holder LICENSE's copyright line;
#   changelog  Debian's changelog, one entry a version of CHANGELOG.md, newest first, with its
#              date; the version being built, when CHANGELOG.md has not dated it yet, comes first
#              with today's date (or SOURCE_DATE_EPOCH's). CHANGELOG.md keeps days only, and
#              Debian's tools ask each entry to be newer than the one before: the versions of one
#              day take a minute each, in the order they were released.
# Expects CPACK_PACKAGE_CONTACT set; Debian reads a maintainer as Name <address>, and the
# Debian packages are refused at packing time (cmake/PacoteDebian.cmake) when it is not one.
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(WARNING "CPACK_PACKAGE_CONTACT is \"${CPACK_PACKAGE_CONTACT}\"; the Debian packages "
    "need it as Name <address>, and cpack -G DEB will refuse to make them")
endif()

# copyright
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licenca)
set(titular "")
set(texto "")
foreach(linha IN LISTS licenca)
  if(linha MATCHES "^Copyright \\(c\\) (.*)$")
    set(titular "${CMAKE_MATCH_1}")
  elseif(linha STREQUAL "MIT License")
  elseif(titular STREQUAL "" AND linha STREQUAL "")
  else()
    string(APPEND texto "${linha}\n")
  endif()
endforeach()
string(STRIP "${texto}" texto)
string(REPLACE "\n\n" "\n.\n" texto "${texto}")
string(REPLACE "\n" "\n " texto " ${texto}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${titular}
License: Expat

License: Expat
${texto}
")

# changelog
# The day of the week of a date, for the dates Debian's changelog writes (Zeller's congruence).
function(ordenacaointerna_dia_da_semana ano mes dia saida)
  if(mes LESS 3)
    math(EXPR mes "${mes} + 12")
    math(EXPR ano "${ano} - 1")
  endif()
  math(EXPR h "(${dia} + (13 * (${mes} + 1)) / 5 + ${ano} + ${ano} / 4 - ${ano} / 100 + ${ano} / 400) % 7")
  set(nomes Sat Sun Mon Tue Wed Thu Fri)
  list(GET nomes ${h} nome)
  set(${saida} ${nome} PARENT_SCOPE)
endfunction()

function(ordenacaointerna_entrada_debian versao data minuto saida)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${data}")
  set(ano ${CMAKE_MATCH_1})
  math(EXPR mes "1${CMAKE_MATCH_2} - 100")
  math(EXPR dia "1${CMAKE_MATCH_3} - 100")
  ordenacaointerna_dia_da_semana(${ano} ${mes} ${dia} semana)
  set(meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR indice "${mes} - 1")
  list(GET meses ${indice} nome_do_mes)
  if(dia LESS 10)
    set(dia "0${dia}")
  endif()
  set(${saida} "${PROJECT_NAME} (${versao}) unstable; urgency=medium

  * Release ${versao}; what it added, changed and fixed is in
    /usr/share/doc/${PROJECT_NAME}/CHANGELOG.md (package ${PROJECT_NAME}-doc).

 -- ${CPACK_PACKAGE_CONTACT}  ${semana}, ${dia} ${nome_do_mes} ${ano} 00:${minuto}:00 +0000

" PARENT_SCOPE)
endfunction()

file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md versoes REGEX "^## \\[[0-9.]+\\] - [0-9-]+$")
set(datadas)
foreach(linha IN LISTS versoes)
  string(REGEX MATCH "^## \\[([0-9.]+)\\] - ([0-9-]+)$" _ "${linha}")
  list(APPEND datadas "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
endforeach()
if(NOT datadas MATCHES "(^|;)${PROJECT_VERSION}=")
  string(TIMESTAMP hoje "%Y-%m-%d" UTC)
  list(PREPEND datadas "${PROJECT_VERSION}=${hoje}")
endif()
# Oldest first, so that the minutes of one day count up in release order.
list(REVERSE datadas)
set(changelog "")
set(dia_anterior "")
set(minuto 0)
foreach(par IN LISTS datadas)
  string(REPLACE "=" ";" par "${par}")
  list(GET par 0 versao)
  list(GET par 1 data)
  if(data STREQUAL dia_anterior)
    math(EXPR minuto "${minuto} + 1")
  else()
    set(minuto 0)
  endif()
  set(dia_anterior ${data})
  if(minuto LESS 10)
    set(mm "0${minuto}")
  else()
    set(mm ${minuto})
  endif()
  ordenacaointerna_entrada_debian(${versao} ${data} ${mm} entrada)
  set(changelog "${entrada}${changelog}")
endforeach()
string(STRIP "${changelog}" changelog)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog CONTENT "${changelog}\n")
