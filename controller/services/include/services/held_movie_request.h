// The movie request the movie module holds back while the rear camera's
// picture is up, for the rear camera module to replay when it goes.
#pragma once

#include <cstdint>
#include <string>

namespace controller {

class HeldMovieRequest {
  public:
    virtual ~HeldMovieRequest() = default;
    // 174 (play the file of PendingPath), 176 (play/pause), or 0: none yet.
    virtual int32_t PendingCode() const = 0;
    virtual const std::wstring& PendingPath() const = 0;
};

} // namespace controller
