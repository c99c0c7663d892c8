// Owning handles for libdvdread objects; each releases its object with the
// library's own close function.
#pragma once

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <memory>

namespace kestrava::dvd {

struct DvdReaderClose {
    void operator()(dvd_reader_t* reader) const { DVDClose(reader); }
};
struct IfoClose {
    void operator()(ifo_handle_t* ifo) const { ifoClose(ifo); }
};
struct DvdFileClose {
    void operator()(dvd_file_t* file) const { DVDCloseFile(file); }
};

using DvdReaderPtr = std::unique_ptr<dvd_reader_t, DvdReaderClose>;
using IfoPtr = std::unique_ptr<ifo_handle_t, IfoClose>;
using DvdFilePtr = std::unique_ptr<dvd_file_t, DvdFileClose>;

}  // namespace kestrava::dvd
