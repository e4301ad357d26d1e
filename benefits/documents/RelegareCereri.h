#pragma once

namespace UAsistentaInput {
class TDosarN;
struct TCerereN;
} // namespace UAsistentaInput

// Deleting an application that inquiries or calculation sheets still point at: they move to the
// application chosen in its place, and the person-file save writes them before the deletion.
namespace relegarecereri {

// Whether an inquiry or a calculation sheet of the case file, not marked deleted, names the application.
bool CerereLegata(const UAsistentaInput::TDosarN &Dosar, const UAsistentaInput::TCerereN &Cerere);

// Every inquiry and sheet of the old application (deleted ones too) takes the new one's id and is
// written first; then the old application is marked deleted. The new one must already be saved.
void InlocuiesteCererea(UAsistentaInput::TDosarN &Dosar, UAsistentaInput::TCerereN &Veche,
                        const UAsistentaInput::TCerereN &Noua);

} // namespace relegarecereri
