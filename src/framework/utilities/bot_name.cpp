/*
 * Holds a fixed table of 160 names and hands out one at random as a new string. The table's views
 * point at string literals, which live as long as the program, so nothing has to be loaded or
 * freed. Its size is written in the type, here and in the header, and must be kept in step with
 * the list: a longer list does not compile, while a shorter one does and fills the tail with empty
 * names that can then be drawn.
 */
#include "framework/utilities/bot_name.h"

#include "engine/core/random.h"

namespace Ostrel::Framework {

// clang-format off
const std::array<std::string_view, 160> BotName::botName = {
    "Marlow", "Ines", "Okoro", "Tamsin", "Bruno", "Sakura", "Dmitri", "Paloma", "Kwame", "Freya",
    "Mateo", "Anika", "Hollis", "Yusuf", "Greta", "Rafael", "Noor", "Callum", "Mirela", "Tobias",
    "Zuri", "Anselm", "Priya", "Lars", "Camila", "Idris", "Wren", "Stellan", "Amara", "Jonas",
    "Leilani", "Casper", "Nadia", "Emeka", "Odette", "Hiro", "Bianca", "Soren", "Farah", "Diego",
    "Maren", "Kofi", "Elodie", "Viktor", "Suki", "Arlo", "Zainab", "Matthias", "Luz", "Ronan",
    "Chiara", "Tariq", "Signe", "Joaquin", "Mei", "Fergus", "Ayla", "Nikolai", "Imani", "Pascal",
    "Roxana", "Dario", "Keiko", "Osric", "Talia", "Benedek", "Yara", "Quentin", "Sanne", "Ravi",
    "Delphine", "Milos", "Thandi", "Lorcan", "Esme", "Kenji", "Valeria", "Anders", "Safiya",
    "Gustavo", "Ilse", "Darius", "Minna", "Cormac", "Lucia", "Bodhi", "Renske", "Emilio", "Hana",
    "Piet", "Adaeze", "Florian", "Marisol", "Jin", "Oksana", "Teo", "Briony", "Samir", "Liv",
    "Augustin", "Halloran", "Castellan", "Novak", "Adeyemi", "Lindqvist", "Moreau", "Takeda",
    "Brennan", "Kowal", "Ferreira", "Dunmore", "Vasko", "Achterberg", "Quintero", "Marchetti",
    "Oyelaran", "Thackeray", "Ishida", "Petrov", "Galloway", "Rasmussen", "Delgado", "Whitlock",
    "Banerjee", "Sorrel", "Kaminski", "Trevino", "Ashdown", "Mbeki", "Fontaine", "Varga",
    "Pembrook", "DustDevil", "NightOwl", "RedKite", "TurboToad", "ApexAnt", "GravelKing",
    "LateBraker", "SkidMarker", "IronFinch", "NeonOtter", "LoopLark", "PitPony", "ChromeCrow",
    "MadMagpie", "SwiftNewt", "DriftFox", "RustyComet", "BlueHornet", "HalfShaft", "WildPiston",
    "J. P. Harrow", "A. Vandermeer", "R. J. Calloway", "M. Okonkwo", "T. K. Lindgren",
    "E. Santamaria", "C. B. Winterbourne", "L. Duvall",
};
// clang-format on

std::string BotName::GetRandomBotName() {
  // The upper bound is left out of the range, so the index runs from 0 to 159.
  return std::string(botName[Random::Game().Range(0, static_cast<int>(botName.size()))]);
}

}  // namespace Ostrel::Framework
