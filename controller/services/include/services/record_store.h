// Where the settings record is kept: the modules write it after each
// change they make to a stored field.
#pragma once

namespace controller {

class RecordStore {
  public:
    virtual ~RecordStore() = default;

    // The whole record to its file; false when it could not be written
    // (the store logs why; the record in memory goes out with the next
    // write).
    virtual bool Write() = 0;
};

} // namespace controller
