// The cross-promotion client with all that it stands on, for one input: a fresh set of the game's three folders, and a
// network that answers the list request with a given text and takes every icon download.
#pragma once

#include "core/state/flags.hpp"
#include "services/cross_promo/cps.hpp"
#include "support/quiet_system.hpp"
#include "support/recording_dialogs.hpp"
#include "support/test_toolkit.hpp"

#include <optional>

namespace tombrelle::fuzz {

struct AnsweringHttp : Http {
    void get(const std::string&, std::function<void(const HttpResult&)> onAnswer) override;
    void download(const std::string& address, const std::filesystem::path& file,
                  std::function<void(bool arrived)> onAnswer) override;
    void watchReachability(std::function<void(bool)>) override {}

    // Answers the requests made so far, as the network does between two frames.
    void answer();

    std::optional<std::string> answerText; // none answers with an error
    std::vector<std::function<void(const HttpResult&)>> waiting;
    std::vector<std::filesystem::path> downloads;
};

class PromoRig {
public:
    // The client reads its cache and asks for the list, which the network answers with this text or with an error.
    explicit PromoRig(std::optional<std::string> answer);

    // Fails the run when any file was written, or a download aimed, outside the caches folder.
    void checkNothingWrittenOutsideTheCaches() const;

    test::TemporaryFolder root;
    Folders folders;
    Device device{.system = OperatingSystem::iOS, .targetStore = TargetStore::apple};
    AnsweringHttp http;
    test::QuietSystem system{/*opensAddresses=*/true};
    test::RecordingDialogs dialogs;
    ServiceFlags flags;
    test::TestToolkit& kit;
    Cps cps;
};

} // namespace tombrelle::fuzz
