# Turns the page sources into a header of raw string literals, so that sorttrace carries the page
# and writes it with no file beside it: the page's HTML, CSS and JavaScript; the library's code
# it shows, as one JSON object from each path under RAIZ in CODIGO (comma-separated) to its text;
# and the WebAssembly's JavaScript in WASM, or nothing where no WASM is given.
# Run as: cmake -DFONTES=<folder> -DSAIDA=<header> -DRAIZ=<source> -DCODIGO=<paths> [-DWASM=<js>] -P ...
set(delimitador "pagina_sorttrace")

function(literal nome texto)
  string(FIND "${texto}" ")${delimitador}\"" achado)
  if(NOT achado EQUAL -1)
    message(FATAL_ERROR "${nome} holds the literal's delimiter")
  endif()
  set(conteudo "${conteudo}inline constexpr char ${nome}[] = R\"${delimitador}(${texto})${delimitador}\";\n\n"
    PARENT_SCOPE)
endfunction()

set(conteudo "// Generated from ${FONTES} at build time; edit the page sources, not this file.\n")
string(APPEND conteudo "#ifndef ORDENACAOINTERNA_SORTTRACE_PAGINAEMBUTIDA_H\n")
string(APPEND conteudo "#define ORDENACAOINTERNA_SORTTRACE_PAGINAEMBUTIDA_H\n\n")
string(APPEND conteudo "namespace cap4::pagina {\n\n")
foreach(par IN ITEMS "html:pagina.html" "css:pagina.css" "js:pagina.js")
  string(REPLACE ":" ";" par "${par}")
  list(GET par 0 nome)
  list(GET par 1 arquivo)
  file(READ "${FONTES}/${arquivo}" texto)
  literal(${nome} "${texto}")
endforeach()

# Each header from its include guard's #define to its #endif: the code and its comments.
set(json "{")
string(REPLACE "," ";" CODIGO "${CODIGO}")
foreach(caminho IN LISTS CODIGO)
  file(READ "${RAIZ}/${caminho}" texto)
  string(REGEX REPLACE "^.*\n#define [A-Z0-9_]+_H\n" "" texto "${texto}")
  string(REGEX REPLACE "\n#endif[^\n]*\n*$" "\n" texto "${texto}")
  string(REPLACE "\\" "\\\\" texto "${texto}")
  string(REPLACE "\"" "\\\"" texto "${texto}")
  string(REPLACE "\t" "\\t" texto "${texto}")
  string(REPLACE "\r" "" texto "${texto}")
  string(REPLACE "\n" "\\n" texto "${texto}")
  if(NOT json STREQUAL "{")
    string(APPEND json ",\n")
  endif()
  string(APPEND json "\"${caminho}\":\"${texto}\"")
endforeach()
literal(fontes "${json}}")

set(codigo_wasm "")
if(WASM)
  file(READ "${WASM}" codigo_wasm)
  string(FIND "${codigo_wasm}" "</script" achado)
  if(NOT achado EQUAL -1)
    message(FATAL_ERROR "${WASM} would end the page's script element early")
  endif()
endif()
literal(wasm "${codigo_wasm}")

string(APPEND conteudo "}  // namespace cap4::pagina\n\n#endif\n")
file(WRITE "${SAIDA}.novo" "${conteudo}")
file(COPY_FILE "${SAIDA}.novo" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.novo")
