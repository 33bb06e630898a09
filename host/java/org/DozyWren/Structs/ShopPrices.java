package org.DozyWren.Structs;

/** What the store asks for a product. The game reads the fields by name. */
public final class ShopPrices {
    public String LocalizedPrice;
    public String CurrencyName;
    public String Key;
    public float Price;
}
