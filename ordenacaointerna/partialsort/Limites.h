/// @file
/// The counted bounds of the partition methods, under the library's own names: both the item
/// and the range layer document them, and each is written once, beside its algorithm.
///
///   orcamento(len, m)                          the work budget of a run (comum/Orcamento.h)
///   maximoDeComparacoesQuicksortParcial(n, k)  quicksortParcial and ordena (nucleo/Ordena.h)
///   maximoDeComparacoesTevosortParcial(n, k)   tevosortParcial (nucleo/TevosortParcial.h)
///   maximoDeComparacoesEncontraPivo(len)       encontraPivo (nucleo/EncontraPivo.h)
#ifndef ORDENACAOINTERNA_PARTIALSORT_LIMITES_H
#define ORDENACAOINTERNA_PARTIALSORT_LIMITES_H

#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/nucleo/EncontraPivo.h"
#include "ordenacaointerna/nucleo/Ordena.h"
#include "ordenacaointerna/nucleo/TevosortParcial.h"

namespace cap4_ordenacaointerna {

using comum::orcamento;
using nucleo::maximoDeComparacoesEncontraPivo;
using nucleo::maximoDeComparacoesQuicksortParcial;
using nucleo::maximoDeComparacoesTevosortParcial;

}  // namespace cap4_ordenacaointerna

#endif
