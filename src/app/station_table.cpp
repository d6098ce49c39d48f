#include "app/station_table.h"

namespace zelvarin {

const std::array<StationInfo, kStationCount>& stationTable() {
  static constexpr std::array<StationInfo, kStationCount> table{{
      {"China Radio International", "&China Radio Int. ", "cxri-", 501},
      {"Polish Radio", "&Pola Retradio", "pola-", 111},
      {"Radio 3ZZZ", "Radio 3&ZZZ", "3zzz-", 201},
      {"Radio Boa Nova", "Radio &Boa Nova", "boanova-", 201},
      {"Radio Vatikana", "Radio &Vatikana", "vatikana-", 151},
      {"Radio Habana Cuba", "R.H. &Kubo", "kubo-", 201},
      {"Esperanta Retradio", "Esp. Retradio", "esret-", 511},
      {"Radio Verda", "Radio Verda", "verda-", 101},
      {"Varsovia Vento", "Varsovia Vento", "vento-", 101},
      {"Radio Esperanto", "Radio &Esperanto", "esp-", 101},
      {"Radio Aktiva", "Radio Aktiva", "aktiva-", 101},
      {"Vocxoj el Japanio", "Vocxoj el &Japanio", "vej-", 101},
      {"Radio Cxerizo", "Radio Cxerizo", "cxerizo-", 101},
  }};
  return table;
}

}  // namespace zelvarin
