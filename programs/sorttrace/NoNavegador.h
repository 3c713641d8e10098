/// @file
/// sorttraceRastreia: what the sorttrace page calls in its WebAssembly to trace the library's own
/// code on a learner's keys.
///
/// Design: one C function over text, so that the page needs nothing of the C++ ABI: the arguments
/// go in as sorttrace takes them, one a line, and the JSON document sorttrace would write comes
/// back, the very bytes, or its one "Erro: " line. `--html`, `-o` and the help are the native
/// program's and get an "Erro: " line here.
///
/// Ownership: the text returned belongs to the function and stays valid until its next call.
/// Costs: those of the run (see TestaRastro).
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRACE_NONAVEGADOR_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRACE_NONAVEGADOR_H

/// Runs sorttrace on the arguments in `linhas` (one a line; null: none); see the file's
/// description.
extern "C" const char* sorttraceRastreia(const char* linhas);

#endif
