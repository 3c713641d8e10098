/// @file
/// leInteiro: how the programs read a number from a command-line argument (the count of
/// `queuetrial`, the seeds, and the count, k and keys that `sorttrace` takes), so that every
/// argument follows one rule: the whole text is one decimal number of the type asked for (a sign
/// only where the type has one), with nothing before or after it.
///
/// Standard input is read otherwise: `sorttrial`'s k and `queuetrial`'s keys are taken by the
/// stream's `>>` into an int, which skips white space before the number and stops where the
/// number ends, leaving what follows to the next read (after k, nothing more is read).
#ifndef ORDENACAOINTERNA_PROGRAMS_LEINTEIRO_H
#define ORDENACAOINTERNA_PROGRAMS_LEINTEIRO_H

#include <charconv>
#include <string_view>
#include <system_error>

namespace cap4 {

/// Reads `texto` whole into `valor`; false, with `valor` left alone, when it is empty, holds
/// anything but the number, or the number does not fit the type.
template <typename Inteiro>
bool leInteiro(std::string_view texto, Inteiro& valor) {
  const char* fim = texto.data() + texto.size();
  const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
  return erro == std::errc() && ptr == fim && !texto.empty();
}

}  // namespace cap4

#endif
