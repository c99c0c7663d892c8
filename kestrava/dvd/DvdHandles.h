// Owning handles for libdvdread objects; each releases its object with the
// library's own close function.
#pragma once

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include "OwnedHandle.h"

namespace kestrava::dvd {

using DvdReaderPtr = Owned<dvd_reader_t, DVDClose>;
using IfoPtr = Owned<ifo_handle_t, ifoClose>;
using DvdFilePtr = Owned<dvd_file_t, DVDCloseFile>;

}  // namespace kestrava::dvd
