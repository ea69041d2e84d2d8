#pragma once
// The freedesktop trash folder a file goes to, checked before anything is written into it.

#include <string>

namespace parlotine {

// The trash folder (holding files/ and info/) that the desktop's implementation takes for the
// file at path: the home trash, data_home + "/Trash", when the file is on the home folder's file
// system; otherwise the trash at the top of the file's own file system, "$top/.Trash/$uid" where
// "$top/.Trash" is a sticky folder, else "$top/.Trash-$uid". Empty when none can be found.
std::string TrashFolderFor(const std::string& path, const std::string& home,
                           const std::string& data_home);

// Empty when the trash folder and its files/ and info/ are folders the file at path can be moved
// into by a rename, or not there yet (to be made); otherwise the text that says which is not a
// folder (a file, a named pipe, a link that leads nowhere or to no folder), cannot be written, or
// is on another file system. Only looks: opens nothing, so a named pipe never blocks it.
std::string TrashFolderProblem(const std::string& trash, const std::string& path);

// The first of "<stem>.wav", "<stem> (2).wav", ... that neither the trash's files/ nor its info/
// (as "<name>.trashinfo") holds, nor dir (unless it is the file's own name there, own). Empty
// when a thousand are taken.
std::string FreeTrashName(const std::string& trash, const std::string& dir, const std::string& stem,
                          const std::string& own);

}  // namespace parlotine
