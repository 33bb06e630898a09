/*
 * Checks that pictures can be decoded by worker threads before a scene shows them, and that
 * drawing copes when the workers are late. packedPicturesShownBy collects the textures, and
 * decodeThen hands them to the workers and calls back on a later frame. The tests hold the workers
 * to freeze the time between request and result, then release them and step the engine. Decoding
 * and uploading are separate steps: a decoded texture is uploaded when it is first drawn.
 */
#include "engine/scene/DecodeAhead.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/formats/Png.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"
#include "support/HeldWorkers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

/// A scene on stage with pictures that stay packed until they are drawn, and a way to keep the workers busy, so that
/// a decoding in the background waits until the test lets it go.
class DecodeAheadTest : public support::EngineTest {
protected:
    DecodeAheadTest()
    {
        // Background decoding is switched on before any texture is made, and the step at the end
        // is what brings the new scene on stage.
        Texture::setDecodingInBackground(true);
        Director::getInstance()->replaceScene(scene);
        step();
    }

    // Makes a red picture two pixels wide. The texture is given the PNG bytes, not the image, so
    // there is something left to decode.
    Texture* packed(const std::string& name)
    {
        Image image(2, 1);
        image.setPixel(0, 0, kRed);
        image.setPixel(1, 0, kRed);
        return Texture::createWithFileData(*png::encode(image), name);
    }

    Sprite* show(Texture* texture, bool visible = true)
    {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(winSize().center());
        sprite->setVisible(visible);
        scene->addChild(sprite);
        return sprite;
    }

    // Must come before releaseWorkers, which reaches into the optional without asking whether it
    // is filled.
    void holdWorkers() { _held.emplace(); }
    void releaseWorkers() { _held->release(); }

    /// Waits for the workers, which take their time whatever the frames do, and then lets a frame see the result.
    [[nodiscard]] static bool waitForWorkers(const Texture& picture)
    {
        // The limit keeps a worker that never finishes from hanging the test; the result is then
        // false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (picture.isDecodingInBackground() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        step();
        return !picture.isDecodingInBackground();
    }

    // Visits the scene by hand, without a step, so a picture can be drawn while the engine's time
    // and its callbacks stand still.
    void draw()
    {
        Renderer& renderer = *Renderer::getInstance();
        renderer.beginFrame();
        scene->visit(renderer, Transform(), /*parentMoved=*/false);
        renderer.endFrame();
    }

    static constexpr Color4B kRed{255, 0, 0, 255};
    RefPtr<Scene> scene = Scene::create();

private:
    std::optional<support::HeldWorkers> _held;
};

TEST_F(DecodeAheadTest, OnlyThePackedPicturesInSightAreFoundAndNothingIsDrawn)
{
    Texture* inSight = packed("in sight.png");
    show(inSight);
    // The same texture is shown twice but must be listed once.
    show(inSight);
    show(packed("hidden.png"), /*visible=*/false);
    show(packed("far off.png"))->setPosition(-winSize().width, 0);
    Image drawn(1, 1);
    // This texture is made from pixels, so it has nothing to decode and must not be listed
    // although it is in sight.
    show(Texture::createWithImage(std::move(drawn)));

    EXPECT_THAT(packedPicturesShownBy(*scene), ElementsAre(inSight));
    EXPECT_FALSE(inSight->isUploaded());
}

TEST_F(DecodeAheadTest, TheCallWaitsForTheWorkersAndThePicturesThenDrawAsTheirFiles)
{
    Texture* picture = packed("picture.png");
    Sprite* sprite = show(picture);
    const auto pictures = packedPicturesShownBy(*scene);
    // The list is taken while the sprite is visible. Hiding it afterwards keeps any frame from
    // drawing, and so decoding, the picture before the workers do.
    sprite->setVisible(false);
    holdWorkers();

    bool called = false;
    decodeThen(*scene, pictures, [&] {
        called = true;
        sprite->setVisible(true);
    });
    // Frames go on while the request waits; the call must neither block them nor come early.
    step(3);
    EXPECT_FALSE(called) << "nothing is decoded while the workers are busy";
    EXPECT_TRUE(picture->isDecodingInBackground());

    releaseWorkers();
    ASSERT_TRUE(waitForWorkers(*picture));
    EXPECT_TRUE(called);
    EXPECT_FALSE(picture->isDecodingInBackground());
    EXPECT_FALSE(picture->isUploaded()) << "the pixels wait for the first drawing";
    draw();
    EXPECT_TRUE(picture->isUploaded());
    EXPECT_EQ(pixelAt(winSize().center()), kRed);
}

TEST_F(DecodeAheadTest, APictureDrawnBeforeAnyWorkerTookItIsDecodedByTheFrame)
{
    Texture* picture = packed("picture.png");
    show(picture);
    holdWorkers();
    Texture* const pictures[] = {picture};
    // The picture is queued but no worker can take it. The drawing below must decode it itself,
    // since waiting for a held worker would never end.
    Texture::decodeInBackground(pictures);

    draw();
    EXPECT_TRUE(picture->isUploaded());
    // The queued request counts as settled once the frame has done the work.
    EXPECT_FALSE(picture->isDecodingInBackground());
    EXPECT_EQ(pixelAt(winSize().center()), kRed);
}

TEST_F(DecodeAheadTest, WithNothingToDecodeTheCallRunsAtOnceAndNeverAfterItsOwnerIsGone)
{
    bool calledAtOnce = false;
    // An empty list leaves nothing to wait for, so the call comes before decodeThen returns,
    // without a step.
    decodeThen(*scene, {}, [&] { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);

    const RefPtr<Texture> picture = packed("picture.png");
    // This reference keeps the owner alive to the end. What must stop the call is its removal from
    // the scene, not its destruction.
    RefPtr<Node> owner = Node::create();
    scene->addChild(owner);
    holdWorkers();
    bool calledAfterwards = false;
    decodeThen(*owner, {picture}, [&] { calledAfterwards = true; });
    owner->removeFromParent();
    releaseWorkers();
    ASSERT_TRUE(waitForWorkers(*picture));
    // The decoding does finish, and these extra frames give a late call every chance to show up.
    step(3);
    EXPECT_FALSE(calledAfterwards);
}

} // namespace
} // namespace engine
