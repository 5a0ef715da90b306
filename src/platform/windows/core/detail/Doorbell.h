#pragma once

/// Wakes a thread that sleeps in poll(). Any thread may ring it; rings that nobody has heard yet add up to one.
namespace windows::detail {

class Doorbell {
public:
    Doorbell();
    ~Doorbell();
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    void Ring() const;
    /// Forgets the rings heard so far.
    void Silence() const;
    [[nodiscard]] int Descriptor() const { return fd_; }

private:
    int fd_;
};

} // namespace windows::detail
