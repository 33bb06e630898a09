package org.DozyWren;

import java.util.stream.IntStream;
import org.DozyWren.Structs.SocialUser;

/**
 * Stands in for the social network: signs a pretend player in, who has a few friends. The system property
 * {@code wren.sandbox.player} chooses another of them to be the player.
 */
public final class FacebookKit {
    private static final int FIRST_ID = 1000;
    private static final String[] NAMES = {"Robin Dreamer", "Zo\u00eb Lark", "Milo Finch", "Ada Swift", "Ivo Heron"};
    private static final int ERROR_CODE = 1;

    private FacebookKit() {}

    public static void login(boolean interactive)
    {
        CallLog.record("login", interactive);
        switch (Sandbox.outcomeOf("login")) {
        case SUCCEED -> Sandbox.answer(FacebookKit::signIn);
        case FAIL -> Sandbox.answer(() -> onLoginError("The sandbox was told to fail", ERROR_CODE));
        case CANCEL -> Sandbox.answer(FacebookKit::onLoginCancel);
        }
    }

    public static void logout()
    {
        CallLog.record("logout");
        Sandbox.answer(FacebookKit::onLoggedOut);
    }

    /** What a phone's share sheet reports when it goes away, shared or not. */
    static void shareSheetClosed() { onSocialInviteDialogClosed(); }

    private static void signIn()
    {
        int playerId = Integer.getInteger("wren.sandbox.player", FIRST_ID);
        SocialUser player = user(playerId);
        player.AccessToken = "sandbox:" + player.ID;
        player.Verified = true;
        onLoggedIn(player);

        IntStream friendIds = IntStream.range(FIRST_ID, FIRST_ID + NAMES.length).filter(id -> id != playerId);
        onUpdateFriendList(friendIds.mapToObj(FacebookKit::user).toArray(SocialUser[] ::new));
    }

    private static SocialUser user(int id)
    {
        SocialUser user = new SocialUser();
        user.ID = Integer.toString(id);
        user.UserName = NAMES[Math.floorMod(id - FIRST_ID, NAMES.length)];
        user.URL = "https://example.com/pictures/" + id;
        return user;
    }

    private static native void onLoggedIn(SocialUser user);

    private static native void onLoginError(String message, int code);

    private static native void onLoginCancel();

    private static native void onLoginRemoved();

    private static native void onSocialInviteDialogClosed();

    private static native void onLoggedOut();

    private static native void onUpdateFriendList(SocialUser[] friends);
}
