/*
 * Tests sound in three settings, using tones that are built in memory as WAV files. Without any
 * output, sources are checked purely by how frame time moves them along. A forked child process
 * tries to open a device that isn't there, and its log and terminal output are read back from
 * files. In the loopback tests the mixer renders into a buffer, and the loudness of each side and
 * the pitch are measured from the samples.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;

// The argument's type decides how many bytes are written: a plain 16 gives four,
// BytesOf<std::int16_t>(16) gives two. The bytes are in the machine's own order, which has to be
// little-endian for a WAV header.
template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// One second of 440 Hz as a WAV file, on the first channel only.
std::string Tone(std::int16_t channels) {
    constexpr int kRate = 8000;
    std::string samples;
    for (int frame = 0; frame < kRate; ++frame) {
        // The peak of 12000 is about 0.37 of full scale, which leaves room above the 0.2 that the
        // loopback tests ask for.
        samples += BytesOf(static_cast<std::int16_t>(12000 * std::sin(2 * kPi * 440 * frame / kRate)));
        // Two zero bytes for each further channel; a mono file gets none.
        samples.append(2 * (channels - 1), '\0');
    }
    const int size = static_cast<int>(samples.size());
    // The size after RIFF leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36, plus the samples.
    return "RIFF" + BytesOf(36 + size) + "WAVEfmt " + BytesOf(16) + BytesOf<std::int16_t>(1) + BytesOf(channels) +
           BytesOf(kRate) + BytesOf(2 * kRate * channels) + BytesOf<std::int16_t>(2 * channels) +
           BytesOf<std::int16_t>(16) + "data" + BytesOf(size) + samples;
}

class Audio : public Testing::EngineTest {
protected:
    Audio() {
        AddContent({{"tone.wav", Tone(1)}, {"left.wav", Tone(2)}, {"quiet.yaml", "{asset: AudioGroup, volume: 0.5}"}});
    }

    Ref<AudioSource> Source(const std::string& fields, const std::string& position = "[0, 0, 0]") {
        return Spawn("{position: " + position + ", AudioSource: {" + fields + "}}")->GetComponent<AudioSource>();
    }
};

// Half of the clip is left after the offset, and pitch 2 plays it in 0.25 seconds. With the delay
// of 1 it ends at 1.25, between the checks at 1.2 and 1.3. The source counts as playing during the
// delay as well.
TEST_F(Audio, PlayingFollowsFrameTimeWithNoDevice) {
    const auto source = Source("clip: tone, pitch: 2");
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 1);
    source->SetOffset(0.5f);
    source->PlayDelayed(1);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(1.2f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    EXPECT_EQ(source->Offset(), 0);
    RunFor(5);
    EXPECT_TRUE(source->IsPlaying());

    source->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play has no effect on an inactive object, and a source without a clip doesn't start even
    // when it is enabled.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(Source("playOnEnable: true")->IsPlaying());
}

TEST_F(Audio, ThePackerRefusesWhatItCannotPlay) {
    EXPECT_THAT([this] { AddContent({{"bad.ogg", "text"}}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.ogg")));
    // The header and samples are consistent for three channels, so the channel count is what gets
    // refused.
    EXPECT_THAT([this] { AddContent({{"three.wav", Tone(3)}}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("mono or stereo")));
}

/// What the sound libraries say when the machine has no device that they can open: heard in a process of its own,
/// since they read their settings once.
struct LibraryMessages {
    std::string terminal;
    std::vector<std::pair<LogLevel, std::string>> heard;
    // Both flags start at the value the test rejects, so a child that dies before it reports can't
    // pass.
    bool hasDevice = true;
    /// What the game's own child processes would still find of the libraries' settings.
    bool isLogSettingInherited = true;
};

// The child reports through two files: one takes whatever is printed to its terminal, the other
// what the log heard. The parent reads them once the child has ended.
LibraryMessages OpenAMissingDevice(const std::string& folder) {
    const std::string terminal = folder + "/terminal", heard = folder + "/heard";
    const pid_t child = fork();
    if (child == 0) {
        // The device that ALSA is asked for is not there, whatever the machine has.
        std::ofstream(folder + "/alsoft.conf") << "drivers = alsa\n[alsa]\ndevice = pelora-no-such-device\n";
        // The settings have to be in place before the first attempt to open a device, as the
        // libraries read them once.
        setenv("ALSOFT_CONF", (folder + "/alsoft.conf").c_str(), 1);
        // Cleared first, so that finding it set afterwards can only be the work of opening the
        // device.
        unsetenv("ALSOFT_LOGFILE");
        const int output = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Redirects the descriptors themselves, which also catches what a C library prints without
        // going through the engine's log.
        dup2(output, STDERR_FILENO);
        dup2(output, STDOUT_FILENO);
        std::ofstream said(heard);
        const LogListener listener([&](LogLevel level, std::string_view message) {
            // One line for each message, with the level as a single digit and a space; the parser
            // below depends on this layout.
            said << static_cast<int>(level) << ' ' << message << '\n';
        });
        const bool hasDevice = AudioOutput::OpenDevice() != nullptr;
        said << "device " << hasDevice << '\n';
        said << "inherited " << (std::getenv("ALSOFT_LOGFILE") != nullptr) << '\n';
        // _exit runs no destructors and flushes no streams, so the report is closed and the C
        // streams are flushed by hand. In return, the child doesn't run the exit handlers it
        // inherited from the test program.
        said.close();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    LibraryMessages messages;
    messages.terminal = ReadFile(terminal).value_or("");
    std::istringstream lines(ReadFile(heard).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("device ")) {
            messages.hasDevice = line == "device 1";
        } else if (line.starts_with("inherited ")) {
            messages.isLogSettingInherited = line == "inherited 1";
        } else {
            // For example, "1 text" becomes level 1 and the message "text".
            messages.heard.emplace_back(static_cast<LogLevel>(line[0] - '0'), line.substr(2));
        }
    }
    return messages;
}

TEST(SoundLibraries, SayWhatTheyFindOfAMissingDeviceInTheLogAtDebugLevelAndNotOnTheTerminal) {
    const Testing::TemporaryFolder folder;
    const LibraryMessages messages = OpenAMissingDevice(folder.Path());
    EXPECT_FALSE(messages.hasDevice);
    EXPECT_FALSE(messages.isLogSettingInherited);
    EXPECT_THAT(messages.terminal, Not(HasSubstr("ALSA lib")));
    EXPECT_THAT(messages.terminal, Not(HasSubstr("AL lib")));
    const auto said = [&](const std::string& text) {
        return std::ranges::any_of(messages.heard, [&](const auto& heard) {
            return heard.first == LogLevel::Debug && heard.second.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(said("ALSA lib")) << "the system library's own messages";
    EXPECT_TRUE(said("pelora-no-such-device")) << "OpenAL's own messages";
    EXPECT_THAT(messages.heard, testing::Contains(std::pair{
                                    LogLevel::Info, std::string("No sound device was found; playing without sound")}));
    // The checks above show that a message came at debug level; this loop shows that none of the
    // libraries' messages came at another level.
    for (const auto& [level, message] : messages.heard) {
        if (message.find("ALSA lib") != std::string::npos || message.find("AL lib") != std::string::npos)
            EXPECT_EQ(level, LogLevel::Debug) << message;
    }
}

class Loopback : public Audio {
protected:
    // left and right are the highest sample on each side, and frequency is in hertz, measured on
    // the left channel.
    struct Sound {
        float left = 0;
        float right = 0;
        float frequency = 0;
    };

    // ASSERT_TRUE returns from the function it is in, which a constructor doesn't allow, so this
    // is done in SetUp.
    void SetUp() override {
        auto opened = AudioOutput::OpenLoopback();
        ASSERT_TRUE(opened);
        // The mixer takes ownership below; this pointer is kept for Listen and stays valid as long
        // as the mixer keeps this output.
        _output = opened.get();
        Global<AudioMixer>().SetOutput(std::move(opened));
    }

    /// A quarter of a second, after the device has faded over to the newest settings.
    Sound Listen() {
        constexpr int kFrames = 15;
        Step();
        // The result is thrown away: these two frames hold the fade from the earlier settings.
        _output->Render(2 * kFrameTime);
        Sound sound;
        float previous = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Steps and renders frame by frame, so that sources that move or change do so while
            // the sound is being made.
            Step();
            const std::vector<float> samples = _output->Render(kFrameTime);
            for (std::size_t index = 0; index < samples.size(); index += 2) {
                sound.left = std::max(sound.left, samples[index]);
                sound.right = std::max(sound.right, samples[index + 1]);
                // Counts each rise through zero. Over a quarter of a second one rise is worth 4
                // Hz, so 440 Hz gives 110 of them and a tolerance of 8 allows for two. previous is
                // carried from frame to frame so that a rise at the seam isn't lost.
                if (previous < 0 && samples[index] >= 0) sound.frequency += 1 / (kFrames * kFrameTime);
                previous = samples[index];
            }
        }
        return sound;
    }

    // Looping keeps the one-second tone sounding however often a test listens.
    Ref<AudioSource> Loop(const std::string& fields, const std::string& position = "[0, 0, 0]") {
        return Source("loop: true, playOnEnable: true, " + fields, position);
    }

private:
    AudioOutput* _output = nullptr;
};

// The source is 2 to the right of the listener and its clip has sound on the left channel alone.
// Being louder on the right therefore shows that position decides, not the clip's channel. Turning
// the listener round swaps the sides.
TEST_F(Loopback, ASourceIsLouderOnItsOwnSide) {
    const auto listener = Spawn("{position: [10, 0, 0], AudioListener: {}}");
    const auto source = Loop("clip: left, spatialBlend: 1", "[12, 0, 0]");
    Sound sound = Listen();
    EXPECT_GT(sound.right, 2 * sound.left);
    EXPECT_GT(sound.left, 0.001f);

    listener->SetEulerAngles({0, 180, 0});
    sound = Listen();
    EXPECT_GT(sound.left, 2 * sound.right);

    source->SetClip(Load<AudioClip>("tone"));
    // Without spatial blend the position no longer counts, so both sides are equally loud.
    source->spatialBlend = 0;
    source->Play();
    sound = Listen();
    EXPECT_GT(sound.left, 0.2f);
    EXPECT_NEAR(sound.left, sound.right, 0.01f);
}

TEST_F(Loopback, DistanceAndGroupsTurnItDown) {
    const auto near = Loop("clip: tone");
    const float full = Listen().left;
    // Has to be gone before the cases are measured, or its sound would be added to theirs.
    near->GetSceneObject()->DestroyNow();

    // All are heard from a distance of 20, relative to the full level. The default rolloff gives
    // 5/20, and maxDistance 10 stops the fall at 5/10. Custom falls in a line, (50 - 20) / (50 -
    // 10) = 0.75, and is silent beyond 15; half a blend mixes that silence with the full level.
    // With the curve, 20 lies a quarter of the way from 10 to 50, midway between 1 and 0.2. The
    // group's 0.5 multiplies the source's own 0.5.
    const std::pair<std::string, float> cases[] = {
        {"spatialBlend: 1, minDistance: 5", 0.25f},
        {"spatialBlend: 1, minDistance: 5, maxDistance: 10", 0.5f},
        {"spatialBlend: 1, rolloff: Custom, minDistance: 10, maxDistance: 50", 0.75f},
        {"spatialBlend: 1, rolloff: Custom, maxDistance: 15", 0},
        {"spatialBlend: 0.5, rolloff: Custom, maxDistance: 15", 0.5f},
        {"spatialBlend: 1, rolloff: Custom, minDistance: 10, maxDistance: 50, rolloffCurve: [1, 0.2, 0]", 0.6f},
        {"group: quiet, volume: 0.5", 0.25f},
    };
    for (const auto& [fields, expected] : cases) {
        const auto source = Loop("clip: tone, " + fields, "[0, 0, 20]");
        EXPECT_NEAR(Listen().left / full, expected, 0.02f) << fields;
        source->GetSceneObject()->DestroyNow();
    }
}

TEST_F(Loopback, AnApproachingSourceSoundsHigher) {
    const auto source = Loop("clip: tone, spatialBlend: 1, dopplerLevel: 1, minDistance: 100", "[0, 0, 100]");
    EXPECT_NEAR(Listen().frequency, 440, 8);
    // Moves the source towards the origin at 68 units a second. With sound travelling at 340, the
    // pitch rises by 340 / (340 - 68) = 1.25, from 440 to 550.
    beforeFrame = [&] { source->GetSceneObject()->SetPosition(source->Position() - kForward * 68.0f * kFrameTime); };
    EXPECT_NEAR(Listen().frequency, 550, 8);
}

// The crowd plays the clip with a silent right channel, so the right side measures the minor
// source alone. Its priority of 200 ranks below the crowd's default. Without a voice it is silent
// but still counts as playing, and it is heard again as soon as one voice is free.
TEST_F(Loopback, ImportantSourcesTakeTheVoices) {
    const auto minor = Loop("clip: tone, priority: 200");
    EXPECT_GT(Listen().right, 0.2f);
    std::vector<Ref<AudioSource>> crowd;
    while (crowd.size() < AudioOutput::kVoiceCount) crowd.push_back(Loop("clip: left, volume: 0.01"));
    EXPECT_LT(Listen().right, 0.01f);
    EXPECT_TRUE(minor->IsPlaying());

    crowd.front()->Stop();
    EXPECT_GT(Listen().right, 0.2f);

    AssetStore::Get().BundleWith("tone")->Unload();
    // The left side carries the crowd as well, so silence there shows that unloading the bundle
    // stopped all of them.
    EXPECT_LT(Listen().left, 0.001f);
    EXPECT_FALSE(minor->IsPlaying());
}

}  // namespace
}  // namespace Engine
