package org.DozyWren;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Locale;
import java.util.Properties;
import org.DozyWren.Structs.Payment;
import org.DozyWren.Structs.ShopPrices;

/** Stands in for the app store: it names the prices of the content's price list, and charges nothing. */
public final class Payments {
    private Payments() {}

    public static void initProductList(String[] productIds)
    {
        Sandbox.answer(Sandbox.succeeds("prices") ? () -> sendPrices(productIds) : Payments::onPricesUpdatedFailed);
    }

    public static void buyItem(String productId)
    {
        CallLog.record("buyItem", productId);
        // The game has one callback for a purchase that failed and for one that was called off.
        Sandbox.answer(Sandbox.succeeds("purchase") ? () -> sell(productId) : () -> onPurchaseFailed(productId));
    }

    private static void sendPrices(String[] productIds)
    {
        Properties list = new Properties();
        try (Reader file = Files.newBufferedReader(Launcher.assetRoot().resolve("Sandbox/Prices.properties"))) {
            list.load(file);
            onPricesUpdatedSuccess(Arrays.stream(productIds)
                                       .filter(list::containsKey)
                                       .map(id -> price(id, Float.parseFloat(list.getProperty(id))))
                                       .toArray(ShopPrices[] ::new));
        } catch (IOException | IllegalArgumentException unusableList) {
            onPricesUpdatedFailed();
        }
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

    private static native void onPricesUpdatedSuccess(ShopPrices[] prices);

    private static native void onPricesUpdatedFailed();

    private static native void onPurchaseSuccess(String productId);

    private static native void onPurchaseFailed(String productId);

    private static native void onPurchaseTrack(Payment payment);
}
