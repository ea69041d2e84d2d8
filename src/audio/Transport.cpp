#include "audio/Transport.h"

namespace parlotine {

void BitBtn5Click(Program&) {}
void BitBtn4Click(Program&) {}
void BitBtn2Click(Program&) {}
void BitBtn3Click(Program&) {}
void MediaPlayer1Notify(Program&, NotifyResult) {}
void FormActivate(Program&) {}
void StoreRecordingOnClose(Program&) {}

}  // namespace parlotine
