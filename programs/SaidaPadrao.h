/// @file
/// terminaSaidaPadrao: how the programs end, so that output that could not be written is never
/// reported as success.
///
/// The programs write everything to standard output, through std::cout, and flush it at the end
/// of each line. When a write fails (a full disk, a closed pipe, `> /dev/full`) the stream keeps
/// the failure; at the end the program flushes once more and, if the stream failed, says so on
/// standard error, the one place left to say it, and ends with status 1. Nothing else changes:
/// what could be written is written as before, byte for byte.
#ifndef ORDENACAOINTERNA_PROGRAMS_SAIDAPADRAO_H
#define ORDENACAOINTERNA_PROGRAMS_SAIDAPADRAO_H

#include <cstdio>
#include <iostream>

namespace cap4 {

/// The exit status of a program that would end with `status`: `status` when everything written
/// to standard output got there, otherwise 1, after one "Erro: " line on standard error.
inline int terminaSaidaPadrao(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::fputs("Erro: nao foi possivel escrever a saida padrao\n", stderr);
  return status != 0 ? status : 1;
}

}  // namespace cap4

#endif
