# Turns the page sources into a header of raw string literals, so that sorttrace carries the page
# and writes it with no file beside it: the page's HTML, CSS and JavaScript; the library's code
# it shows, as one JSON object from each path under RAIZ in CODIGO (comma-separated) to its text;
# and the WebAssembly's JavaScript in WASM, or nothing where no WASM is given.
# Run as: cmake -DFONTES=<folder> -DSAIDA=<header> -DRAIZ=<source> -DCODIGO=<paths> [-DWASM=<js>] -P ...
set(delimitador "pagina_sorttrace")

# Each text becomes an array of literals of at most `pedaco` bytes, cut after a line's end where
# the piece has one (the long lines, the WebAssembly's base64, are ASCII), since a compiler need
# not take a literal of more than 65536; the program joins them.
set(pedaco 60000)
function(literal nome texto)
  string(FIND "${texto}" ")${delimitador}\"" achado)
  if(NOT achado EQUAL -1)
    message(FATAL_ERROR "${nome} holds the literal's delimiter")
  endif()
  set(partes "")
  string(LENGTH "${texto}" resta)
  while(resta GREATER pedaco)
    string(SUBSTRING "${texto}" 0 ${pedaco} parte)
    string(FIND "${parte}" "\n" fim REVERSE)
    if(fim GREATER 0)
      math(EXPR corte "${fim} + 1")
      string(SUBSTRING "${texto}" 0 ${corte} parte)
    else()
      set(corte ${pedaco})
    endif()
    string(APPEND partes "R\"${delimitador}(${parte})${delimitador}\",\n")
    string(SUBSTRING "${texto}" ${corte} -1 texto)
    string(LENGTH "${texto}" resta)
  endwhile()
  string(APPEND partes "R\"${delimitador}(${texto})${delimitador}\"")
  set(conteudo "${conteudo}inline constexpr const char* ${nome}[] = {\n${partes}};\n\n"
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

# Each header whole, its contract first, so that the lines the trace names are the page's lines.
set(json "{")
string(REPLACE "," ";" CODIGO "${CODIGO}")
foreach(caminho IN LISTS CODIGO)
  file(READ "${RAIZ}/${caminho}" texto)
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
