#include "app/Tray.h"

#include <string>
#include <utility>

#include "app/Commands.h"
#include "store/Failure.h"
#include "store/Translate.h"

namespace parlotine {

namespace {
// The notification area takes tips of at most 63 bytes.
constexpr std::size_t kTipBytes = 63;

// "m:ss"
std::string Elapsed(std::chrono::steady_clock::duration elapsed) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  const long long whole = seconds < 0 ? 0 : seconds;
  const long long rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
}  // namespace

Tray::Tray(AppWindow& window, TrayIcon& icon, Commands commands, Now now)
    : window_(window),
      icon_(icon),
      commands_(std::move(commands)),
      now_(std::move(now)),
      available_(icon.Available()) {
  Refresh();
}

Tray::~Tray() {
  HideIcon();
}

void Tray::Start() {
  if (!window_.MinimizeSeen() || window_.IsMinimized()) ShowIcon();
}

void Tray::Minimized() {
  // The window goes only once the icon is in the notification area, so that minimizing never
  // leaves the user without a way back.
  if (!available_) return;
  ShowIcon();
  window_.HideFromTaskbar();
  in_tray_ = true;
}

void Tray::Restored() {
  window_.Restore();
  in_tray_ = false;
  // Where minimizing cannot be seen, the icon is the way back at any time.
  if (window_.MinimizeSeen()) HideIcon();
}

void Tray::Clicked(TrayClick click) {
  // Only a left click means anything. A click that comes after the window is back (from the
  // taskbar, before the tray heard of it) finds nothing to restore.
  if (click != TrayClick::kLeft) return;
  if (window_.IsMinimized()) {
    Restored();
  } else if (!window_.MinimizeSeen()) {
    // The window may be behind others or on another workspace: it comes to the front.
    window_.Restore();
  }
}

void Tray::AvailabilityChanged() {
  const bool available = icon_.Available();
  if (available == available_) return;
  available_ = available;
  if (available_) {
    if (!window_.MinimizeSeen()) {
      ShowIcon();
    } else if (window_.IsMinimized() && !in_tray_) {
      Minimized();
    }
    return;
  }
  // The icon went with the notification area; a window that was in it would be out of reach.
  const bool was_in_tray = in_tray_;
  HideIcon();
  if (was_in_tray) {
    in_tray_ = false;
    window_.Restore();
  }
}

void Tray::Happened(const ProgramEvent& event) {
  using Kind = ProgramEvent::Kind;
  switch (event.kind) {
    case Kind::kRecordingStarted:
      ShowTransport(TransportRow::Recording());
      ShowRecording(true);
      break;
    case Kind::kRecordingEnded:
      ShowTransport(TransportRow::Idle());
      ShowRecording(false);
      break;
    case Kind::kPlayStarted:
    case Kind::kPlayResumed:
      ShowTransport(TransportRow::Playing());
      break;
    case Kind::kPlayPaused:
      ShowTransport(TransportRow::Paused());
      break;
    case Kind::kPlayEnded:
      ShowTransport(TransportRow::Idle());
      break;
    case Kind::kMemoErased:
    case Kind::kEraseUndone:
    case Kind::kMemoStored:
    case Kind::kMemoAdopted:
    case Kind::kDescriptionChanged:
      // The slot table changed: an undo is offered, or no longer.
      Refresh();
      break;
    default:
      break;
  }
}

void Tray::ShowRecording(bool recording) {
  const TrayLook look = recording ? TrayLook::kRecording : TrayLook::kNormal;
  // The same look again would only repeat the change.
  if (look == look_) return;
  look_ = look;
  if (recording) recording_since_ = now_();
  icon_.SetLook(look);
  Refresh();
}

void Tray::ShowTransport(const TransportRow& row) {
  // A row that leaves exit as it is keeps the menu's "Quit" as it is.
  const std::optional<bool> exit = row_.exit;
  row_ = row;
  if (!row_.exit) row_.exit = exit;
  Refresh();
}

void Tray::Chosen(TrayCommand command) {
  // A menu opened before the state changed may offer what is no longer allowed.
  const CommandFacts facts = Facts();
  auto run = [&facts](Command which, const std::function<void()>& what) {
    if (what && Enabled(which, facts)) what();
  };
  switch (command) {
    case TrayCommand::kRecord:
      run(Command::kRecord, commands_.record);
      break;
    case TrayCommand::kStop:
      run(Command::kStop, commands_.stop);
      break;
    case TrayCommand::kShow:
      if (window_.IsMinimized()) {
        Restored();
      } else {
        window_.Restore();
      }
      break;
    case TrayCommand::kShowMemos:
      run(Command::kAllMemos, commands_.show_memos);
      break;
    case TrayCommand::kOpenFolder:
      run(Command::kOpenFolder, commands_.open_folder);
      break;
    case TrayCommand::kQuit:
      run(Command::kQuit, commands_.quit);
      break;
    case TrayCommand::kUndoErase:
      // The command itself says when the erase can no longer be undone.
      if (commands_.undo_erase) commands_.undo_erase();
      Refresh();
      break;
  }
}

CommandFacts Tray::Facts() const {
  CommandFacts facts;
  facts.row = row_;
  facts.undo_offered = commands_.undo_offered && commands_.undo_offered();
  return facts;
}

void Tray::Tick() {
  Refresh();
}

std::vector<TrayMenuEntry> Tray::MenuEntries() const {
  // Enabled as the main window's commands are: the same table decides.
  const CommandFacts facts = Facts();
  std::vector<TrayMenuEntry> entries;
  if (Enabled(Command::kStop, facts)) {
    entries.push_back({TrayCommand::kStop, PARLOTINE_TR("Tray", "Stop"), true});
  } else {
    entries.push_back(
        {TrayCommand::kRecord, PARLOTINE_TR("Tray", "Record"), Enabled(Command::kRecord, facts)});
  }
  if (Enabled(Command::kUndoErase, facts))
    entries.push_back({TrayCommand::kUndoErase, PARLOTINE_TR("Tray", "Undo erase"), true});
  entries.push_back(
      {TrayCommand::kShow, PARLOTINE_TR("Tray", "Show Parlotine"), Enabled(Command::kShow, facts)});
  entries.push_back({TrayCommand::kShowMemos, PARLOTINE_TR("Tray", "All memos"),
                     Enabled(Command::kAllMemos, facts)});
  entries.push_back({TrayCommand::kOpenFolder, PARLOTINE_TR("Tray", "Open memo folder"),
                     Enabled(Command::kOpenFolder, facts)});
  entries.push_back(
      {TrayCommand::kQuit, PARLOTINE_TR("Tray", "Quit"), Enabled(Command::kQuit, facts)});
  return entries;
}

std::string Tray::Tip() const {
  const std::string title = window_.Title();
  std::string tip = title;
  if (look_ == TrayLook::kRecording) {
    const std::string elapsed = Elapsed(now_() - recording_since_);
    tip = title.empty() ? FillIn(PARLOTINE_TR("Tray", "recording %1"), {elapsed})
                        : FillIn(PARLOTINE_TR("Tray", "%1: recording %2"), {title, elapsed});
  }
  return tip.substr(0, kTipBytes);
}

void Tray::Refresh() {
  const bool recording = look_ == TrayLook::kRecording;
  // The running length is kept up to date only where it can be seen.
  if (!recording || shown_) {
    if (std::string tip = Tip(); tip != tip_) {
      tip_ = tip;
      icon_.SetTip(tip);
    }
  }
  if (std::vector<TrayMenuEntry> menu = MenuEntries(); menu != menu_) {
    menu_ = std::move(menu);
    icon_.SetMenu(menu_);
  }
  if (const bool ticking = recording && shown_; ticking != ticking_) {
    ticking_ = ticking;
    icon_.SetTicking(ticking);
  }
}

void Tray::ShowIcon() {
  if (!available_ || shown_) return;
  if (!icon_.Show()) throw Failure(PARLOTINE_TR("Tray", "Cannot create shell notification icon"));
  shown_ = true;
  Refresh();
}

void Tray::HideIcon() {
  if (available_ || shown_) icon_.Hide();
  shown_ = false;
  Refresh();
}

}  // namespace parlotine
