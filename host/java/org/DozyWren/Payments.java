package org.DozyWren;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Locale;
import java.util.Properties;
import org.DozyWren.Structs.Payment;
import org.DozyWren.Structs.ShopPrices;

/**
 * Stands in for the app store: it names the prices of the content's price list, and charges nothing. Asked to buy, it
 * shows the store's sheet with the product and its price in the game's window when {@code wren.sandbox.purchase} is
 * {@code ask}, as the desktop app has it, and reports the purchase only once the player has tapped Buy; Cancel reports
 * it failed, as a phone's store reports a purchase that the player gave up.
 */
public final class Payments {
    private static final String TITLE_SUFFIX = ".title";
    private static final String PURCHASE_PROPERTY = "wren.sandbox.purchase";

    private Payments() {}

    public static void initProductList(String[] productIds)
    {
        Sandbox.answer(Sandbox.succeeds("prices") ? () -> sendPrices(productIds) : Payments::onPricesUpdatedFailed);
    }

    public static void buyItem(String productId)
    {
        CallLog.record("buyItem", productId);
        if (Sandbox.outcomeOf("purchase") == Sandbox.Outcome.ASK) {
            Sandbox.answer(() -> askThePlayer(productId));
            return;
        }
        answer(productId, Sandbox.succeeds("purchase"));
    }

    /** Shows the sheet for every purchase, unless {@code wren.sandbox.purchase} says otherwise. */
    static void askThePlayerByDefault()
    {
        if (System.getProperty(PURCHASE_PROPERTY) == null)
            System.setProperty(PURCHASE_PROPERTY, "ask");
    }

    /** The sheet's answer, on the engine's thread: Buy or Cancel. */
    static void onSheetAnswered(String productId, boolean bought) { answer(productId, bought); }

    private static void answer(String productId, boolean sold)
    {
        // The game has one callback for a purchase that failed and for one that was called off.
        Sandbox.answer(sold ? () -> sell(productId) : () -> onPurchaseFailed(productId));
    }

    private static void askThePlayer(String productId)
    {
        try {
            Properties list = readList();
            String title = list.getProperty(productId + TITLE_SUFFIX, productId);
            String price = price(productId, Float.parseFloat(list.getProperty(productId, ""))).LocalizedPrice;
            EngineThread.post(() -> nativeShowSheet(productId, title, price));
        } catch (IOException | IllegalArgumentException unpriced) {
            System.err.println("The store has no price for " + productId + ", so it does not sell it: " + unpriced);
            onPurchaseFailed(productId);
        }
    }

    private static void sendPrices(String[] productIds)
    {
        try {
            Properties list = readList();
            onPricesUpdatedSuccess(Arrays.stream(productIds)
                                       .filter(list::containsKey)
                                       .map(id -> price(id, Float.parseFloat(list.getProperty(id))))
                                       .toArray(ShopPrices[] ::new));
        } catch (IOException | IllegalArgumentException unusableList) {
            onPricesUpdatedFailed();
        }
    }

    /** The content's price list: each product's price in dollars, and its title under {@code <product>.title}. */
    private static Properties readList() throws IOException
    {
        Properties list = new Properties();
        try (Reader file = Files.newBufferedReader(Launcher.assetRoot().resolve("Sandbox/Prices.properties"))) {
            list.load(file);
        }
        return list;
    }

    private static ShopPrices price(String productId, float dollars)
    {
        ShopPrices price = new ShopPrices();
        price.Key = productId;
        price.Price = dollars;
        price.CurrencyName = "USD";
        price.LocalizedPrice = String.format(Locale.US, "$%.2f", dollars);
        return price;
    }

    private static void sell(String productId)
    {
        onPurchaseSuccess(productId);
        Payment payment = new Payment();
        payment.ProductId = productId;
        onPurchaseTrack(payment);
    }

    /** Shows the store's sheet over the game; its Buy and Cancel call {@link #onSheetAnswered}. */
    private static native void nativeShowSheet(String productId, String title, String price);

    private static native void onPricesUpdatedSuccess(ShopPrices[] prices);

    private static native void onPricesUpdatedFailed();

    private static native void onPurchaseSuccess(String productId);

    private static native void onPurchaseFailed(String productId);

    private static native void onPurchaseTrack(Payment payment);
}
