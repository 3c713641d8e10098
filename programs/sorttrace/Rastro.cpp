#include "programs/sorttrace/Rastro.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "programs/sorttrace/ItemRastreado.h"

namespace cap4 {

int Rastro::registra(int chave) {
  chaves.push_back(chave);
  ondeEsta.resize(chaves.size());
  return static_cast<int>(chaves.size()) - 1;
}

void Rastro::observa(Item<int>* const* v, int ultimoSlot) {
  vetor = v;
  leitor = nullptr;
  comeca(ultimoSlot);
}

void Rastro::observa(Leitor novoLeitor, int ultimoSlot) {
  vetor = nullptr;
  leitor = std::move(novoLeitor);
  comeca(ultimoSlot);
}

void Rastro::comeca(int ultimoSlot) {
  ultimo = ultimoSlot;
  vistos.assign(static_cast<std::size_t>(ultimo) + 1, 0);
  for (auto& slots : ondeEsta)
    slots.clear();
  for (int s = 0; s <= ultimo; ++s) {
    vistos[s] = idNoSlot(s);
    if (s >= 1 && vistos[s] != 0) ondeEsta[vistos[s]].push_back(s);
  }
  iniciais = vistos;
}

int Rastro::idNoSlot(int slot) const {
  const Item<int>* item = vetor != nullptr ? vetor[slot] : leitor(slot);
  return item == nullptr ? 0 : static_cast<const ItemRastreado*>(item)->obtemId();
}

void Rastro::notaMudancas() {
  for (int s = 0; s <= ultimo; ++s) {
    const int id = idNoSlot(s);
    if (id == vistos[s]) continue;
    if (s >= 1) {
      if (vistos[s] != 0) {
        auto& antigos = ondeEsta[vistos[s]];
        antigos.erase(std::find(antigos.begin(), antigos.end(), s));
      }
      if (id != 0) ondeEsta[id].push_back(s);
    }
    vistos[s] = id;
    Evento e;
    e.tipo = Evento::Tipo::atribuicao;
    e.a = s;
    e.x = id;
    lista.push_back(std::move(e));
  }
}

int Rastro::slotDe(int id) const {
  const auto& slots = ondeEsta[id];
  return slots.empty() ? -1 : *std::min_element(slots.begin(), slots.end());
}

int Rastro::conta(Evento::Tipo tipo) const {
  return static_cast<int>(std::count_if(lista.begin(), lista.end(),
                                        [tipo](const Evento& e) { return e.tipo == tipo; }));
}

void Rastro::marcaOperacao(const std::string& nome, std::vector<int> argumentos) {
  notaMudancas();
  Evento e;
  e.tipo = Evento::Tipo::operacao;
  e.nome = nome;
  e.argumentos = std::move(argumentos);
  lista.push_back(std::move(e));
  receptorAnterior = argumentoAnterior = 0;
  comparacaoAnterior = -1;
}

void Rastro::encerra() {
  notaMudancas();
  finais = vistos;
}

void Rastro::notaComparacao(const ItemRastreado& receptor, const ItemRastreado& argumento,
                            int sinal) {
  assert(ultimo >= 0 && "observa comes before the first comparison");
  notaMudancas();
  Evento e;
  e.tipo = Evento::Tipo::comparacao;
  e.x = receptor.obtemId();
  e.y = argumento.obtemId();
  e.a = slotDe(e.x);
  // Only the insertion sentinel compares an item with itself, reading it from slot 0.
  e.b = e.x == e.y && vistos[0] == e.y ? 0 : slotDe(e.y);
  e.valor = sinal;
  // The insertion sorts put the item they hold in slot 0, as the sentinel.
  if (e.a < 0 || e.x == e.y || e.x == vistos[0] || e.x == receptorAnterior)
    e.aparte = 1;
  else if (e.b < 0 || (e.y == argumentoAnterior && e.b < e.a))
    e.aparte = 2;
  // The item kept in hand was already in hand at the comparison before, its first one.
  if (comparacaoAnterior >= 0 && lista[comparacaoAnterior].aparte == 0) {
    Evento& anterior = lista[comparacaoAnterior];
    if (e.x == receptorAnterior)
      anterior.aparte = 1;
    else if (e.aparte == 2 && e.y == argumentoAnterior && anterior.b < anterior.a)
      anterior.aparte = 2;
  }
  receptorAnterior = e.x;
  argumentoAnterior = e.y;
  comparacaoAnterior = static_cast<int>(lista.size());
  lista.push_back(std::move(e));
}

void Rastro::notaEstrutura(Evento evento) {
  notaMudancas();
  lista.push_back(std::move(evento));
}

void Rastro::notaChave(const ItemRastreado& item, int chave) {
  notaMudancas();
  Evento e;
  e.tipo = Evento::Tipo::chave;
  e.x = item.obtemId();
  e.valor = chave;
  lista.push_back(std::move(e));
}

}  // namespace cap4
